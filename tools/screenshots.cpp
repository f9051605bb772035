// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the four pages and the About window offscreen, each with a typical reading, into PNG
// files for the README. Usage: QT_QPA_PLATFORM=offscreen screenshots <folder>
#include "app/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

// Keeps the event loop turning for 400 ms, so that timers fire and repaints land before a picture
// is taken; a plain sleep would hold both back. Each round is capped at 20 ms, so a busy queue
// can't stretch the wait far.
void waitTicks() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 400)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A name that finds no button is passed over and does not add to the failure count.
void click(QWidget &w, const char *name) {
    auto *b = w.findChild<QAbstractButton *>(QString::fromLatin1(name));
    if (b)
        QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // The folder must exist already, since saving a picture creates none.
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    app::TDirenc w;
    w.show();
    auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("bsSkinPageControl1"));
    int failures = 0;
    auto shoot = [&](int page, const char *file, const std::function<void()> &setUp) {
        // The page comes to the front before setUp runs, so that clicks and keys go to widgets on
        // show.
        tabs->setCurrentIndex(page);
        setUp();
        waitTicks();
        // save() answers false on failure, so each picture not written adds 1.
        failures += !w.grab().save(out.filePath(QString::fromLatin1(file)));
    };
    // 4700 ohm, ±5 %: yellow, violet, red, gold.
    shoot(0, "four_band.png", [&] {
        for (const char *p : {"Panel16", "Panel29", "Panel34", "Panel39"})
            click(w, p);
    });
    // 47 kohm typed into the finder, ±1 %.
    shoot(1, "five_band.png", [&] {
        // Typed key by key, as textEdited is not emitted by setText().
        QTest::keyClicks(w.findChild<QLineEdit *>(QStringLiteral("ohm5")), QStringLiteral("47000"));
        w.findChild<QComboBox *>(QStringLiteral("Comboboxx"))->setCurrentIndex(5);
    });
    // 47 nF, ±5 %, 250 V.
    shoot(2, "polyester.png", [&] {
        for (const char *p : {"Panel241", "Panel254", "Panel257", "Panel262", "Panel264"})
            click(w, p);
    });
    shoot(3, "trimmer.png",
          [&] { w.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(6); });
    auto *about = w.findChild<QDialog *>(QStringLiteral("Form2"));
    // show() returns at once, where exec() would block here until the window closed.
    about->show();
    waitTicks();
    failures += !about->grab().save(out.filePath(QStringLiteral("about.png")));
    return failures;
}
