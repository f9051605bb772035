// Builds one-off controls from a geometry table: a row per control with its kind, name, parent,
// text, place and look. Pages keep their layouts as such tables and find the controls by name.
#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <span>

class QWidget;

namespace ui {

enum class Kind {
    Label,       // plain-text label
    Edit,        // single-line edit
    Combo,       // drop-down list
    EditCombo,   // combo box with an editable text
    Group,       // group box, caption centred
    Button,      // push button
    ImageButton, // frameless button showing a picture; text is its resource name
    Image,       // picture; text is its resource name
    Panel,       // plain filled rectangle, or a caption on a fill
    Rectangle,   // drawn rectangle, black outline
    Circle,      // drawn circle, no outline
};

enum Style : unsigned {
    Bold = 1u << 0,
    Red = 1u << 1,
    Centred = 1u << 2,     // text centred horizontally (and vertically for labels)
    ReadOnly = 1u << 3,    // edits: read-only, reachable by click only
    Arial14 = 1u << 4,     // 14-pixel Arial
    Arial16 = 1u << 5,     // 16-pixel Arial
    Frameless = 1u << 6,   // group box drawn without its frame
    Stretch = 1u << 7,     // image: picture scaled to the control
    Hidden = 1u << 8,      // starts hidden
    Transparent = 1u << 9, // image: white is drawn transparent
    Pixel13 = 1u << 10,    // 13-pixel font
};

inline constexpr std::uint32_t kNoFill = 0xFF000000;

struct ControlRow {
    Kind kind;
    const char *name;   // objectName; nullptr for a caption nobody looks up
    const char *parent; // objectName of an earlier row; nullptr for the root
    const char *text;   // UTF-8, exactly as shown
    int x, y;
    int w = 0, h = 0; // 0: the control's own size
    unsigned style = 0;
    std::uint32_t fill = kNoFill; // 0xRRGGBB for panels and shapes
    const char *buddy = nullptr;  // labels: the control they caption, for screen readers
};

// Creates the rows in order under root; returns the named controls by name.
QHash<QString, QWidget *> buildControls(QWidget *root, std::span<const ControlRow> rows);

// Writes a text only when it differs, so repeated writes of the same reading cost no repaint and
// keep the user's selection in the box.
void writeText(QWidget *control, const QString &text);

} // namespace ui
