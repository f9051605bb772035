// SPDX-License-Identifier: GPL-3.0-or-later
// Label sheets for parts drawers and bags: which values get a label, how the labels lie on the
// paper, and the one routine that paints a page of them. The print preview, the printer, the PDF
// file and the page's own small preview all draw through that routine, so they show one page.
#pragma once

// Qt's headers first: moc, which reads this file for the pages that include it, stops at
// <compare> when that is the first standard header it meets.
#include <QRectF>
#include <QSizeF>

#include "codes/decimal.h"
#include "codes/designer_values.h"
#include "codes/e_series.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace toolbox {

// ---- The values ----

// The part a label is for: a value in ohms, farads or henries.
struct PartLabel {
    PartLabel(codes::Decimal v, codes::PartKind k = codes::PartKind::Resistor)
        : value(v), kind(k) {}
    codes::Decimal value;
    codes::PartKind kind;
    friend bool operator==(const PartLabel &, const PartLabel &) = default;
};

// The value as a label writes it large: "4k7", "0R", "100n", "4µ7".
std::string labelValueText(const PartLabel &part);

struct LabelValues {
    std::vector<PartLabel> values;
    std::vector<std::string> unread; // what was given but cannot be labelled
    std::string error;               // the whole source is unusable
};

// The members of a series from `from` to `to`, both included, rising, in any unit.
std::vector<codes::Decimal> seriesLabelValues(const codes::ESeries &series,
                                              const codes::Decimal &from, const codes::Decimal &to);

// A typed list: values apart by blanks, line breaks or ";" (never ",", the decimal comma), each
// read as a value of the kind is read everywhere else; in the order typed, a repeat being a
// second label of the same value.
LabelValues typedLabelValues(std::string_view text,
                             codes::PartKind kind = codes::PartKind::Resistor);

// The resistors, capacitors and inductors of a parts list, each value once a kind, rising: one
// label a drawer. A zero-ohm link gets its label; a line whose value cannot be read, or a
// capacitor or inductor of no value, is listed as unread.
LabelValues partsListLabelValues(std::string_view text);

// ---- The sheet ----

enum class Paper { A4, Letter };

// A sheet as label makers publish it: the labels' size, the pitch from one label's edge to the
// next one's across and down, and where the first label starts from the paper's top left corner.
struct LabelGrid {
    Paper paper = Paper::A4;
    int columns = 3;
    int rows = 8;
    double labelWidthMm = 70;
    double labelHeightMm = 37;
    double columnPitchMm = 70;
    double rowPitchMm = 37;
    double topMm = 0;
    double leftMm = 0;

    // The same sheet: lengths that agree to a thousandth of a millimetre, finer than any box
    // shows them.
    friend bool operator==(const LabelGrid &a, const LabelGrid &b);
};

// What the maker's figures leave around and between the labels.
struct SheetSpaces {
    double top, bottom, left, right, columnGap, rowGap;
};
SheetSpaces sheetSpaces(const LabelGrid &grid);

struct LabelPreset {
    const char *name; // as the page lists it
    LabelGrid grid;
};
// Sheets sold everywhere, by their makers' figures.
extern const std::array<LabelPreset, 6> kLabelPresets;

QSizeF paperSizeMm(Paper paper);
// Why the grid gives no labels ("" when it does): labels overlapping, off the paper, or too small
// for a value to read on.
std::string gridProblem(const LabelGrid &grid);
// The place of the label `cell` (counted along the rows from the top left) on its page.
QRectF labelRectMm(const LabelGrid &grid, int cell);

// Most printers leave a few millimetres at the paper's edges unprinted.
constexpr double kDefaultSafeMarginMm = 4;

// What a sheet's pages hold: the labels, or only their outlines and a ruler, to hold a printout
// against a sheet of labels before printing on one.
enum class SheetContent { Labels, Alignment };

struct LabelSheet {
    std::vector<PartLabel> values;
    LabelGrid grid;
    int skipLabels = 0; // labels already used on the first sheet, left blank
    double safeMarginMm = kDefaultSafeMarginMm; // nothing is printed closer to the paper's edge
    SheetContent content = SheetContent::Labels;
};

// The part of a label that may be printed on: inside the safe margin, so that a label crossing it
// gets its contents inset (and smaller, where the label is small), never cut. Empty when too
// little of the label is left for a value to read on.
QRectF printableRectMm(const LabelSheet &sheet, int cell);
// The labels of a page: 0 when the grid gives none.
int labelsPerPage(const LabelGrid &grid);
// The labels a page can carry: those with room inside the safe margin.
int printableLabelsPerPage(const LabelSheet &sheet);
// At least one, so that an empty sheet still previews.
int pageCount(const LabelSheet &sheet);

// Where the parts of a label lie, in millimetres like the label: the value line, the two lines of
// bands and the line of SMD codes.
struct LabelLayout {
    QRectF value, fourBands, fiveBands, smd;
};
LabelLayout labelLayout(const QRectF &label);
// The swatch of band `index` (from 0) of `bandCount` on a line of bands: the last, the tolerance
// band, set apart as on the part.
QRectF bandSwatch(const QRectF &line, int index, int bandCount);

// Paints one page (from 0): the painter's unit is one millimetre from the paper's top left
// corner. A resistor's label holds its value as people write it, its four- and five-band colours
// as bands with the colours' names (or initials inside the bands, where a name has no room), and
// its SMD codes; a zero-ohm link's its single black band. A capacitor's or inductor's label holds
// its value, its printed code and its standard series.
void paintLabelPage(QPainter &painter, const LabelSheet &sheet, int page);

// The pages to print, from 0, both included: every page unless a printer dialog chose some.
struct PageRange {
    int first = 0;
    int last = -1; // -1: to the sheet's last page
};

// Every page of the range onto a printer or PDF writer: its paper set to the sheet's, without
// margins of its own, the labels placed from the paper's corner. After each page, `pageDone` (if
// given) hears how many are done and stops the rest by returning false. False when the device
// cannot be painted on, the range holds no page of the sheet, or the pages were stopped. Safe off
// the GUI thread, as painting on these devices is.
bool printLabelSheet(const LabelSheet &sheet, QPagedPaintDevice &device,
                     const std::function<bool(int pagesDone)> &pageDone = {}, PageRange pages = {});
// The range within the sheet's pages, or an empty one (last < first) when none is in it.
PageRange pagesWithin(const LabelSheet &sheet, PageRange pages);

} // namespace toolbox
