// SPDX-License-Identifier: GPL-3.0-or-later
// What the floor and the probe report, measured alike: milliseconds from the launch (the
// launcher's clock in VAKRO_T0, nanoseconds) to the first paint of the window, and the paint
// events after start-up while the window idles.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

class FrameReport : public QObject {
public:
    // mode "--first-frame": print and quit at the first paint of window.
    // mode "--idle N": after a 3 s settle, count paints for N seconds, print, quit.
    // anything else: run on quietly (for the launcher's own CPU sampling).
    FrameReport(QWidget *window, int argc, char **argv) : m_window(window) {
        const QByteArray mode = argc > 1 ? argv[1] : "";
        m_firstFrame = mode == "--first-frame";
        if (mode == "--idle" && argc > 2) {
            const int seconds = QByteArray(argv[2]).toInt();
            QTimer::singleShot(3000, this, [this] { m_counting = true; });
            QTimer::singleShot(3000 + seconds * 1000, this, [this] {
                std::printf("paints %d\n", m_paints);
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Paint)
            return false;
        if (m_counting)
            ++m_paints;
        if (m_firstFrame && watched == m_window) {
            m_firstFrame = false;
            std::printf("first-frame-ms %.2f\n", sinceLaunch());
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return false;
    }

private:
    static double sinceLaunch() {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const double nowNs = double(now.tv_sec) * 1e9 + double(now.tv_nsec);
        const QByteArray t0 = qgetenv("VAKRO_T0");
        return t0.isEmpty() ? -1 : (nowNs - t0.toDouble()) / 1e6;
    }

    QWidget *m_window;
    bool m_firstFrame = false;
    bool m_counting = false;
    int m_paints = 0;
};

// A probe's whole main(): the application, the program's own preparation, its window, reported.
template <class Window> int runProbe(int argc, char **argv, void (*prepare)()) {
    QApplication app(argc, argv);
    prepare();
    Window window;
    FrameReport report(&window, argc, argv);
    window.show();
    return app.exec();
}
