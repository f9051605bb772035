// SPDX-License-Identifier: GPL-3.0-or-later
// One look for both windows: the Fusion style, a light button-face palette, and the fonts the
// layout was drawn for, mapped to installed metric-compatible ones.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace widgets {

// Sets style, palette and default font on a top-level window. Safe to call for every window.
void applyLook(QWidget *window);

// A window of a fixed size with a close button only: the look, caption, icon and size. The
// window manager is asked for no system menu, so no icon is drawn in the caption bar.
void setUpFixedWindow(QWidget *window, const QString &caption, const QString &iconPicture,
                      QSize size);

// The installed family for "MS Sans Serif" and for "Arial": the font itself where installed as
// an outline font (on Windows then "Microsoft Sans Serif", Tahoma, Segoe UI), else Liberation
// Sans, which keeps their metrics. Never a bitmap face, which would draw our texts at the wrong
// size and put no real text into a PDF. Naming an installed family directly spares every control
// a failed look-up and a fallback search.
QString sansFamily();
QString arialFamily();
// The first of the families installed as an outline font, else Liberation Sans.
QString firstOutlineFamily(const QStringList &families);

} // namespace widgets
