// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the program is measured against: a bare fixed 675x427 window captioned "Vakro v2.1",
// with --timers five idle timers at the program's intervals.
//   bench_floor [--timers] [--first-frame | --idle N]
#include "frame_report.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    bool timers = false;
    if (argc > 1 && QByteArray(argv[1]) == "--timers") {
        timers = true;
        --argc;
        ++argv;
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Vakro v2.1"));
    window.setFixedSize(675, 427);
    if (timers)
        for (int interval : {250, 250, 250, 2, 250}) {
            auto *t = new QTimer(&window);
            QObject::connect(t, &QTimer::timeout, [] {});
            t->start(interval);
        }
    FrameReport report(&window, argc, argv);
    window.show();
    return app.exec();
}
