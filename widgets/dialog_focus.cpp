// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_focus.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace widgets {

namespace {

class DialogWatch final : public QObject {
public:
    explicit DialogWatch(QWidget *window) : QObject(window), m_window(window) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Hide)
            return false;
        const auto *dialog = qobject_cast<QDialog *>(watched);
        if (!dialog || !dialog->isModal() || !dialog->parentWidget() ||
            dialog->parentWidget()->window() != m_window)
            return false;
        // Once the dialog is gone from Qt's modal stack: a question over a file dialog leaves
        // the file dialog, which has the focus next.
        QTimer::singleShot(0, this, [this] {
            if (m_window && m_window->isVisible() && !QApplication::activeModalWidget())
                m_window->activateWindow();
        });
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

void regainFocusAfterDialogs(QWidget *window) { new DialogWatch(window); }

} // namespace widgets
