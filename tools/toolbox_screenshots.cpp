// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the Birleşim, Bölücü and Etiket pages of Vakro Araçları offscreen, with the README's
// readings, into PNG files. Run by hand with fresh settings, once at each scale:
//   XDG_CONFIG_HOME=$(mktemp -d) QT_QPA_PLATFORM=offscreen toolbox_screenshots docs/tools 100
//   ... QT_SCALE_FACTOR=2 toolbox_screenshots docs/tools 200
#include "toolbox/combinations_page.h"
#include "toolbox/tools_window.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    toolbox::prepareApplication();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/tools"));
    const QString scale = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("100");
    toolbox::ToolsWindow w;
    w.resize(900, 620);
    w.show();
    (void)QTest::qWaitForWindowExposed(&w);
    auto *pages = w.findChild<QTabWidget *>(QStringLiteral("pages"));
    const auto edit = [&](const char *name) {
        return w.findChild<QLineEdit *>(QLatin1String(name));
    };
    int failures = 0;
    const auto shoot = [&](const char *file) {
        QApplication::processEvents();
        failures += !w.grab().save(
            out.filePath(QString::fromLatin1(file) + scale + QStringLiteral(".png")));
    };

    // 9,1 kΩ from E24 at its ±5 %.
    auto *combinations =
        w.findChild<toolbox::CombinationsPage *>(QStringLiteral("combinationsPage"));
    pages->setCurrentWidget(combinations);
    QTest::keyClicks(edit("targetEdit"), QStringLiteral("9k1"));
    while (combinations->searching())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    shoot("birlesim_");

    // 12 V to 3,3 V from E24; wider, for all of its table's columns.
    w.resize(1000, 620);
    pages->setCurrentWidget(w.findChild<QWidget *>(QStringLiteral("dividerPage")));
    edit("vinEdit")->setText(QStringLiteral("12"));
    QTest::keyClicks(edit("voutEdit"), QStringLiteral("3,3"));
    shoot("bolucu_");

    // The default sheet: E12 from 10 Ω to 1 MΩ on Zweckform 3474, its first page in the preview.
    w.resize(900, 620);
    pages->setCurrentWidget(w.findChild<QWidget *>(QStringLiteral("labelPage")));
    shoot("etiket_");
    return failures;
}
