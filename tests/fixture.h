// SPDX-License-Identifier: GPL-3.0-or-later
// The shared offscreen fixture: the real main window, found-by-name controls, the user's gestures
// on them, and the timers' ticks run directly.
#pragma once

#include "app/main_window.h"
#include "widgets/accessibility.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

// The test programs run offscreen unless told otherwise, also when started by hand on a machine
// without a display. Set before main() builds the application.
inline const bool kOffscreenByDefault = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

class Window {
public:
    // Any warning fails the test, those raised while the window is built included.
    Window()
        : m_window((failOnWarnings(), widgets::installAccessibility(),
                    std::make_unique<app::TDirenc>())) {
        m_window->show();
        // A show may not reach an offscreen window as exposed; the window's own work does not
        // depend on it.
        (void)QTest::qWaitForWindowExposed(m_window.get(), 1000);
    }

    app::TDirenc &window() { return *m_window; }

    // The control of the main window named name (the About window has names of its own).
    template <class T = QWidget> T *get(const char *name) const {
        return only<T>(m_window.get(), name);
    }
    template <class T = QWidget> T *about(const char *name) const {
        return only<T>(get<QWidget>("Form2"), name);
    }

    // The text a control shows: an edit's text, a label's caption, a combo box's current text.
    QString text(const char *name) const {
        QWidget *w = get(name);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->currentText();
        qFatal("%s shows no text", name);
    }

    QStringList texts(std::initializer_list<const char *> names) const {
        QStringList out;
        for (const char *n : names)
            out << text(n);
        return out;
    }

    bool shown(const char *name) const { return !get(name)->isHidden(); }
    QColor fill(const char *name) const { return get(name)->palette().color(QPalette::Window); }

    void click(const char *name) { QTest::mouseClick(get<QAbstractButton>(name), Qt::LeftButton); }
    void clickAll(const QStringList &names) {
        for (const QString &n : names)
            click(n.toLatin1().constData());
    }
    // Types each character as a key press, letters of other scripts included.
    void type(const char *edit, const QString &keys) {
        QWidget *w = get(edit);
        for (QChar c : keys) {
            if (c.unicode() < 0x80)
                QTest::keyClick(w, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void choose(const char *combo, const QString &item) {
        auto *c = get<QComboBox>(combo);
        c->setCurrentIndex(c->findText(item));
    }
    void showPage(int index) { get<QTabWidget>("bsSkinPageControl1")->setCurrentIndex(index); }

    // One tick of every timer, run directly: what the real timers do within 250 ms.
    void tick() {
        app::TDirenc &w = *m_window;
        w.Timer1Timer();
        w.Timer2Timer();
        w.Timer5Timer();
        w.Timer6Timer();
        w.Timer7Timer();
    }

    // Waits for the real computing timers to tick `count` times (Timer1 standing for the 250 ms
    // ones, which start together), for the tests that prove they run; false if they do not.
    [[nodiscard]] bool waitForTicks(int count = 2) const {
        auto *timer = m_window->findChild<QTimer *>(QStringLiteral("Timer1"));
        if (!timer)
            qFatal("no timer named Timer1");
        QSignalSpy ticks(timer, &QTimer::timeout);
        while (ticks.count() < count)
            if (!ticks.wait(5000))
                return false;
        return true;
    }

private:
    static void failOnWarnings() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    template <class T> static T *only(QWidget *window, const char *name) {
        T *found = nullptr;
        for (T *w : window->findChildren<T *>(QString::fromLatin1(name)))
            if (w->window() == window || (w->isWindow() && w->parentWidget() == window)) {
                if (found)
                    qFatal("two controls named %s", name);
                found = w;
            }
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }

    std::unique_ptr<app::TDirenc> m_window;
};

inline QColor rgb(unsigned value) { return QColor::fromRgb(value); }
