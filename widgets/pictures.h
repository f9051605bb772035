// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own pictures, compiled in as resources and decoded once.
#pragma once

#include <QPixmap>
#include <QString>

namespace widgets {

// Loads ":/name"; with transparentWhite the white background is masked out.
QPixmap picture(const QString &name, bool transparentWhite);

} // namespace widgets
