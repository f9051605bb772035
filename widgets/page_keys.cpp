// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_keys.h"

#include <QShortcut>
#include <QWidget>

namespace widgets {

namespace {

// Pairs a key sequence with the step it passes on, 1 or -1.
struct PageKey {
    QKeySequence keys;
    int step;
};

} // namespace

void addPageKeys(QWidget *window, const std::function<void(int step)> &stepPage) {
    for (const PageKey &key :
         {PageKey{QKeySequence::NextChild, 1}, PageKey{QKeySequence::PreviousChild, -1},
          PageKey{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
          PageKey{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
        const int step = key.step;
        // The window owns the shortcut; the lambda copies stepPage and step, because the caller's
        // function and the key list may be gone when a key is pressed.
        QObject::connect(new QShortcut(key.keys, window), &QShortcut::activated, window,
                         [stepPage, step] { stepPage(step); });
    }
}

} // namespace widgets
