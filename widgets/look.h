// One look for both windows: the Fusion style, a light button-face palette, and the fonts the
// layout was drawn for, mapped to installed metric-compatible ones.
#pragma once

class QString;
class QWidget;

namespace ui {

// Sets style, palette and default font on a top-level window. Safe to call for every window.
void applyLook(QWidget *window);

// The installed family for "MS Sans Serif" and for "Arial": the font itself where installed,
// else Liberation Sans, which keeps their metrics. Naming an installed family directly spares
// every control a failed look-up and a fallback search.
QString sansFamily();
QString arialFamily();

} // namespace ui
