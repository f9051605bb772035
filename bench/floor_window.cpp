// SPDX-License-Identifier: GPL-3.0-or-later
// The floors the program is measured against, all a fixed 675x427 window captioned "Vakro v2.1":
// bare; with --text one bold label of Turkish text in the program's font (what any window with
// text must pay for fonts); with --timers five idle timers at the program's intervals.
//   bench_floor [--text | --timers] [--first-frame | --idle N]
#include "frame_report.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QByteArray variant = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (variant == "--timers" || variant == "--text") {
        --argc;
        ++argv;
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Vakro v2.1"));
    window.setFixedSize(675, 427);
    if (variant == "--timers")
        for (int interval : {250, 250, 250, 2, 250}) {
            auto *t = new QTimer(&window);
            QObject::connect(t, &QTimer::timeout, [] {});
            t->start(interval);
        }
    if (variant == "--text") {
        // The family the program resolves the same way: the font itself, else Liberation Sans.
        const QString wanted = QStringLiteral("MS Sans Serif");
        QFont font(QFontDatabase::hasFamily(wanted) ? wanted : QStringLiteral("Liberation Sans"));
        font.setPointSize(8);
        font.setBold(true);
        auto *label =
            new QLabel(QStringLiteral("4 Bantlı Direnç  Sonuçlar: 4,7 kΩ ± % 5"), &window);
        label->setFont(font);
        label->setTextFormat(Qt::PlainText);
        label->move(20, 20);
    }
    FrameReport report(&window, argc, argv);
    window.show();
    return app.exec();
}
