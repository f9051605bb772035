// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that step through a window's pages, whichever control has the focus.
#pragma once

#include <functional>

class QWidget;

namespace widgets {

// Ctrl+Tab and Ctrl+PageDown call stepPage(1), with Shift or PageUp stepPage(-1). They are
// shortcuts of the window, since a drop-down list takes Ctrl+Tab as a letter to search for and
// the tab widget never sees it.
void addPageKeys(QWidget *window, const std::function<void(int step)> &stepPage);

} // namespace widgets
