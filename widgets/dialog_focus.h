// SPDX-License-Identifier: GPL-3.0-or-later
// A window that takes the focus back when the last of its modal dialogs closes.
#pragma once

class QWidget;

namespace widgets {

// When a file dialog closes right after its "already exists" question, the window manager can
// leave no window focused: the keys then go nowhere and a screen reader follows nothing until
// Alt+Tab. The window asks for the focus itself once no modal dialog of its own is left.
void regainFocusAfterDialogs(QWidget *window);

} // namespace widgets
