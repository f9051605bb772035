// One look for both windows: the Fusion style, a light button-face palette, and the fonts the
// layout was drawn for, mapped to installed metric-compatible ones.
#pragma once

class QWidget;

namespace ui {

// Sets style, palette and default font on a top-level window and the font substitutions
// process-wide. Safe to call for every window.
void applyLook(QWidget *window);

} // namespace ui
