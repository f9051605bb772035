// SPDX-License-Identifier: GPL-3.0-or-later
// What the four- and five-band pages share: the colour grid, the preview bars with their band
// numbers, the result box and its computation, the finder box and the one clearing routine. The
// two pages differ in data only (ResistorLayout); their named handlers are thin entry points.
#pragma once

#include "codes/colour_table.h"
#include "widgets/calculator_page.h"
#include "widgets/colour_panel.h"
#include "widgets/control_table.h"

#include <QString>
#include <array>
#include <span>
#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;

namespace resistor {

// The controls a resistor page binds to, as roles in its control table. Band roles count from
// band 1 at +0.
enum Role : int {
    Unbound,
    Grid,                     // group box of the colour panels
    Bar,                      // preview bars, up to five
    Marker = Bar + 5,         // band numbers under the bars
    BandLabel = Marker + 5,   // colour names beside "1.Bant :" ...
    BandEdit = BandLabel + 5, // digit edits, then the multiplier edit
    Result = BandEdit + 4,    // giga to milli, in codes::ResultUnit order
    ToleranceEdit = Result + 8,
    FinderEdit,
    FinderCombo,
    ClearButton,
    AboutButton,
};

// Looks both pages' own rows share.
inline constexpr unsigned kCaption = widgets::Bold | widgets::Red; // "1.Bant :"
inline constexpr unsigned kBar = widgets::Hidden;                  // preview bars start hidden
inline constexpr unsigned kMarker = widgets::Bold | widgets::Pixel13 | widgets::Centred;

// Names of one page's result and finder box rows, which stand alike on both pages.
struct SharedNames {
    const char *resultsGroup;                // "Sonuçlar", defined by the page's own rows
    std::array<const char *, 9> resultEdits; // giga to milli in screen order, then tolerance
    const char *clearButton, *aboutButton;
    const char *finderBox; // "Direnç Rengi Bulma"
    std::array<const char *, 3> finderCaptions;
    const char *finderEdit, *finderCombo, *finderImage;
    unsigned resultStyle; // font of the result edits
};

inline constexpr std::size_t kSharedRowCount = 27;

struct ResistorLayout {
    const char *table; // names the table in messages
    int digitBands;    // 2 or 3
    std::span<const widgets::ControlRow> controls;
    std::span<const widgets::ColourPanelRow> panels;
    int panelWidth;      // of the value-band panels; the tolerance column is 82 wide
    int finderMaxLength; // characters of the value box
    bool fiveBandTolerances;
    // Emptying the value box by hand resets the tolerance choice too (five bands), or keeps it.
    bool emptyFinderResetsTolerance;
};

class ResistorPage : public widgets::CalculatorPage {
    Q_OBJECT
public:
    ResistorPage(const ResistorLayout &layout, QWidget *parent);

    // The page's clearing group: bars hidden; band edits, results, tolerance and labels empty.
    // The finder keeps its value and tolerance.
    void clearReading() override;
    // Timer tick: the results from the band edits, once every value band is set.
    void refreshResults() override;
    // Timer tick: each band number shows exactly while its bar does.
    void followBars() override;

    void ShowResistance(const QString &digitText, const QString &multiplierText);

protected:
    // The finder's tolerance choice back to "Seçiniz...", its value box emptied, the page
    // cleared: the "Temizle" button, and a colour click while the finder holds a value.
    void clearFinderAndPage();
    // Run first by every colour click: clears finder and page, but only when the finder holds a
    // value.
    void clearIfFinderUsed();
    // The value box changed: its value to the value bands, or the page cleared when it is empty.
    void finderChanged();
    // The tolerance box changed: its choice to the tolerance band.
    void toleranceChosen();

    QLineEdit *finderEdit() const { return m_finderEdit; }
    QComboBox *finderCombo() const { return m_finderCombo; }
    QAbstractButton *clearButton() const { return m_clearButton; }

private:
    void panelClick(const widgets::ColourPanelRow &row, const widgets::ColourPanel *panel);
    void writeBand(int band, codes::Colour colour, std::string_view bandText);
    void resetToleranceChoice();
    int bandCount() const { return m_layout.digitBands + 2; }
    int toleranceBand() const { return bandCount() - 1; }

    const ResistorLayout &m_layout;
    std::array<QWidget *, 5> m_bars{}, m_markers{};
    std::array<QLabel *, 5> m_labels{};
    std::array<QLineEdit *, 4> m_bandEdits{}; // value bands only
    std::array<QLineEdit *, 8> m_results{};
    QLineEdit *m_toleranceEdit = nullptr;
    QLineEdit *m_finderEdit = nullptr;
    QComboBox *m_finderCombo = nullptr;
    QAbstractButton *m_clearButton = nullptr;
};

// ---- The shared rows, defined here so that each page's table is checked whole at compile time

namespace detail {
struct ResultRow {
    const char *caption;
    int captionTop, editTop;
};
inline constexpr std::array<ResultRow, 9> kResultRows{{
    {"GigaOhm :", 40, 37},
    {"MegaOhm :", 56, 53},
    {"KiloOhm :", 72, 69},
    {"Ohm :", 87, 85},
    {"PikoOhm :", 104, 101},
    {"NanoOhm :", 119, 117},
    {"MikroOhm :", 136, 133},
    {"MiliOhm :", 153, 150},
    {"Tolerans ±", 185, 183},
}};
} // namespace detail

// The result box's captions and edits, its buttons and the finder box, under n.resultsGroup.
constexpr std::array<widgets::ControlRow, kSharedRowCount> sharedRows(const SharedNames &n) {
    using widgets::Kind;
    using namespace widgets;
    std::array<ControlRow, kSharedRowCount> rows{};
    std::size_t i = 0;
    for (std::size_t r = 0; r < detail::kResultRows.size(); ++r) {
        const auto &row = detail::kResultRows[r];
        rows[i++] = {Kind::Label, Unbound,    nullptr,        n.resultsGroup,
                     row.caption, 6,          row.captionTop, 0,
                     0,           Bold | Red, kNoFill,        n.resultEdits[r]};
        rows[i++] = {Kind::Edit,
                     r < 8 ? Result + static_cast<int>(r) : ToleranceEdit,
                     n.resultEdits[r],
                     n.resultsGroup,
                     "",
                     75,
                     row.editTop,
                     130,
                     18,
                     ReadOnly | n.resultStyle};
    }
    rows[i++] = {Kind::Button, ClearButton, n.clearButton, n.resultsGroup, "Temizle", 67, 344,
                 91,           25};
    rows[i++] = {Kind::ImageButton,
                 AboutButton,
                 n.aboutButton,
                 n.resultsGroup,
                 "about_button",
                 182,
                 344,
                 23,
                 23};
    rows[i++] = {Kind::Group, Unbound, n.finderBox, n.resultsGroup, "Direnç Rengi Bulma", 7, 208,
                 198,         129,     Bold};
    rows[i++] = {Kind::Label, Unbound, n.finderCaptions[0], n.finderBox, "Değeri :", 3, 28, 0, 0,
                 Bold,        kNoFill, n.finderEdit};
    rows[i++] = {Kind::Edit, FinderEdit, n.finderEdit, n.finderBox, "", 50, 26, 112, 18};
    rows[i++] = {Kind::Label, Unbound, n.finderCaptions[1], n.finderBox, "Ohm", 164, 28, 0,
                 0,           Bold};
    rows[i++] = {Kind::Label, Unbound, n.finderCaptions[2], n.finderBox, "Tolerans :", 3, 52, 0, 0,
                 Bold,        kNoFill, n.finderCombo};
    rows[i++] = {Kind::Combo, FinderCombo, n.finderCombo, n.finderBox, "", 62, 49, 130, 20};
    rows[i++] = {Kind::Image, Unbound, n.finderImage, n.finderBox, "resistor_symbol",
                 3,           72,      190,           57,          Centred | Transparent};
    return rows;
}

} // namespace resistor
