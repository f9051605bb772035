// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs and menus (open, save, print, "already exists", an edit's Copy and Paste) in
// Turkish, as the rest of both windows: Qt's Turkish translation, compiled in so that it is there
// on every platform, the portable Windows zip included.
#pragma once

namespace widgets {

// Installs the translation on the running application; once is enough, more does no harm.
void installQtTranslation();

} // namespace widgets
