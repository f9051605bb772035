// SPDX-License-Identifier: GPL-3.0-or-later
#include "label_sheet.h"

#include "codes/iec60062.h"
#include "codes/inductor_markings.h"
#include "codes/parts_list.h"
#include "codes/resistor_bands.h"
#include "codes/value_codes.h"
#include "page_parts.h"
#include "widgets/band_strip.h"
#include "widgets/look.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace toolbox {

// ---- The values ----

std::vector<codes::Decimal> seriesLabelValues(const codes::ESeries &series,
                                              const codes::Decimal &from,
                                              const codes::Decimal &to) {
    std::vector<codes::Decimal> values;
    // Zero has no decade to start from, and a reversed range holds nothing; both give an empty
    // list.
    if (from.isZero() || to < from)
        return values;
    // The series' members are three digits, 100 to 976: a decade from 10^e is each times 10^(e-2).
    for (int decade = from.magnitude(); decade <= to.magnitude(); ++decade)
        for (const std::uint16_t member : series.values) {
            // With member 470 in decade 3 this is 470 × 10^1 = 4700. Both ends are included: from
            // 1 k to 10 k, decade 4 adds just 10 k itself. A product Decimal cannot hold is left
            // out.
            const auto v = codes::Decimal::of(member, decade - 2);
            if (v && !(*v < from) && !(to < *v))
                values.push_back(*v);
        }
    return values;
}

namespace {

// The letter standing for the point, as IEC 60062 writes values: "4n7", "100n", "2µ2".
std::string prefixLetterText(const codes::Decimal &value, const char *const (&prefixes)[4],
                             int lowestPower) {
    // Rounds the magnitude down to a multiple of three. Integer division drops towards zero, so
    // negative magnitudes need the + 2: 47 nF has magnitude -8, (8 + 2) / 3 = 3, giving -9, and
    // 470 pF has -10, giving -12.
    int power = value.magnitude() >= 0 ? (value.magnitude() / 3) * 3
                                       : -(((-value.magnitude()) + 2) / 3) * 3;
    // Keeps the index into the four prefixes between 0 and 3. A value under the lowest prefix is
    // written as a fraction of it: 0.5 pF would ask for -15 and gets -12.
    power = std::clamp(power, lowestPower, lowestPower + 9);
    const std::string digits =
        codes::commaText(codes::Decimal{value.significand, value.exponent - power});
    const std::string letter = prefixes[(power - lowestPower) / 3];
    const std::size_t comma = digits.find(',');
    if (comma == std::string::npos)
        return digits + letter;
    return digits.substr(0, comma) + letter + digits.substr(comma + 1);
}

// The first entry belongs to 10^-12, the lowest power labelValueText passes with this table, and
// each entry after it is a thousand times larger. Table and power have to change together.
const char *const kFaradPrefixes[4] = {"p", "n", "µ", "m"};
const char *const kHenryPrefixes[4] = {"n", "µ", "m", ""};

const char *unitOf(codes::PartKind kind) {
    switch (kind) {
    case codes::PartKind::Capacitor:
        return "F";
    case codes::PartKind::Inductor:
        return "H";
    case codes::PartKind::Resistor:
        break;
    }
    return "Ω";
}

} // namespace

std::string labelValueText(const PartLabel &part) {
    switch (part.kind) {
    case codes::PartKind::Capacitor:
        return prefixLetterText(part.value, kFaradPrefixes, -12);
    case codes::PartKind::Inductor:
        return prefixLetterText(part.value, kHenryPrefixes, -9);
    case codes::PartKind::Resistor:
        break;
    }
    // Zero is written here rather than passed to shortOhmsText, so a link's label reads "0R".
    return part.value.isZero() ? std::string("0R") : codes::shortOhmsText(part.value);
}

// Values keep the order they were typed in, and a value typed twice gets two labels. Words that
// give no usable value are collected in unread as they were typed.
LabelValues typedLabelValues(std::string_view text, codes::PartKind kind) {
    LabelValues out;
    std::size_t i = 0;
    // The comma is not a gap, so "4,7k" reaches readDesignerValue as one word.
    const auto isGap = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ';';
    };
    while (i < text.size()) {
        while (i < text.size() && isGap(text[i]))
            ++i;
        std::size_t end = i;
        while (end < text.size() && !isGap(text[end]))
            ++end;
        // After trailing gaps both indexes stand at the end of the text and there is no word to
        // read.
        if (end > i) {
            const std::string_view word = text.substr(i, end - i);
            const auto v = codes::readDesignerValue(word, kind);
            // Zero ohms is a real part, a link, while a zero capacitor or inductor has nothing to
            // label and goes to the unread words.
            if (v && (!v->isZero() || kind == codes::PartKind::Resistor))
                out.values.emplace_back(*v, kind);
            else
                out.unread.emplace_back(word);
        }
        // The word was at least one character long unless the text is used up, so the outer loop
        // is sure to end.
        i = end;
    }
    return out;
}

LabelValues partsListLabelValues(std::string_view text) {
    LabelValues out;
    const codes::PartsList list = codes::readPartsList(text);
    // The error is passed on beside the values; lines that were read are still turned into labels.
    out.error = list.error;
    for (const codes::PartLine &line : list.lines) {
        // A ferrite bead has no value a drawer is labelled by, and is no value not read either.
        if (!line.kind || line.notFitted || !line.notChecked.empty())
            continue;
        // A capacitor or inductor of no value has nothing to label; a zero-ohm link has.
        if (line.value && (!line.value->isZero() || *line.kind == codes::PartKind::Resistor))
            out.values.emplace_back(*line.value, *line.kind);
        else
            out.unread.push_back(line.valueText);
    }
    // Resistors, then capacitors, then inductors, each rising, each value once.
    std::sort(out.values.begin(), out.values.end(), [](const PartLabel &a, const PartLabel &b) {
        return a.kind != b.kind ? a.kind < b.kind : a.value < b.value;
    });
    // std::unique drops equal neighbours alone, so it depends on the sort above: 10k, 4k7, 10k is
    // sorted to 4k7, 10k, 10k and ends as 4k7, 10k. The unread texts are neither sorted nor
    // merged.
    out.values.erase(std::unique(out.values.begin(), out.values.end()), out.values.end());
    return out;
}

// ---- The sheet ----

// 1 inch in millimetres, for the sheets measured in inches.
constexpr double kInchMm = 25.4;

namespace {

// In both sizes the width runs across the sheet and the height down it. A pitch is measured from
// one label's edge to the same edge of the next, so it includes the gap.
LabelGrid millimetreSheet(Paper paper, int columns, int rows, QSizeF label, QSizeF pitch,
                          double top, double left) {
    return {.paper = paper,
            .columns = columns,
            .rows = rows,
            .labelWidthMm = label.width(),
            .labelHeightMm = label.height(),
            .columnPitchMm = pitch.width(),
            .rowPitchMm = pitch.height(),
            .topMm = top,
            .leftMm = left};
}
// Turns inches into the millimetres a LabelGrid holds: a column pitch of 4.1875 inches becomes
// 106.3625 mm.
LabelGrid inchSheet(int columns, int rows, QSizeF label, QSizeF pitch, double top, double left) {
    return millimetreSheet(Paper::Letter, columns, rows, label * kInchMm, pitch * kInchMm,
                           top * kInchMm, left * kInchMm);
}

} // namespace

// Label size, pitch across and down, top and side margin, as the makers' templates give them.
const std::array<LabelPreset, 6> kLabelPresets{{
    {"A4, 3 × 8 etiket, 70 × 37 mm (Zweckform 3474)",
     millimetreSheet(Paper::A4, 3, 8, {70, 37}, {70, 37}, 0, 0)},
    {"A4, 3 × 7 etiket, 63,5 × 38,1 mm (Avery L7160)",
     millimetreSheet(Paper::A4, 3, 7, {63.5, 38.1}, {66.04, 38.1}, 15.15, 7.21)},
    {"A4, 3 × 8 etiket, 63,5 × 33,9 mm (Avery L7159)",
     millimetreSheet(Paper::A4, 3, 8, {63.5, 33.9}, {66.04, 33.9}, 12.9, 7.21)},
    {"A4, 4 × 10 etiket, 48,5 × 25,4 mm (Zweckform 3657)",
     millimetreSheet(Paper::A4, 4, 10, {48.5, 25.4}, {48.5, 25.4}, 21.5, 8)},
    {"Letter, 2 × 10 etiket, 4 × 1 inç (Avery 5161)",
     inchSheet(2, 10, {4, 1}, {4.1875, 1}, 0.5, 0.15625)},
    {"Letter, 3 × 10 etiket, 2⅝ × 1 inç (Avery 5160)",
     inchSheet(3, 10, {2.625, 1}, {2.75, 1}, 0.5, 0.1875)},
}};

namespace {

// The smallest label a value, its bands and codes still read on.
constexpr double kMinLabelWidthMm = 15;
constexpr double kMinLabelHeightMm = 8;
// The least of a label left inside the safe margin that a value still reads on, small.
constexpr double kMinPrintableWidthMm = 10;
// Less than the smallest whole label, because this is measured after the safe margin has cut into
// a label at the sheet's edge.
constexpr double kMinPrintableHeightMm = 5;
// Lengths closer than this are the same: the boxes show a thousandth.
constexpr double kSameMm = 0.001;

} // namespace

// Lengths are compared with a tolerance so that a preset still matches after a trip through the
// boxes: 106.3625 mm shown as 106.363 is 0.0005 off. Counts and paper must match exactly.
bool operator==(const LabelGrid &a, const LabelGrid &b) {
    const auto same = [](double x, double y) { return std::abs(x - y) < kSameMm; };
    return a.paper == b.paper && a.columns == b.columns && a.rows == b.rows &&
           same(a.labelWidthMm, b.labelWidthMm) && same(a.labelHeightMm, b.labelHeightMm) &&
           same(a.columnPitchMm, b.columnPitchMm) && same(a.rowPitchMm, b.rowPitchMm) &&
           same(a.topMm, b.topMm) && same(a.leftMm, b.leftMm);
}

// The size is that of the upright sheet, 210 × 297 mm for A4 and 215.9 × 279.4 mm for Letter,
// matching the portrait setting in printLabelSheet.
QSizeF paperSizeMm(Paper paper) {
    return QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter)
        .size(QPageSize::Millimeter);
}

// A row of n labels spans n - 1 pitches and one label. For the 3 × 7 preset the right side is 210
// - 7.21 - 2 × 66.04 - 63.5 = 7.21 mm, equal to the left. A negative figure means overlap or
// running off the paper, which gridProblem looks for.
SheetSpaces sheetSpaces(const LabelGrid &grid) {
    const QSizeF paper = paperSizeMm(grid.paper);
    return {.top = grid.topMm,
            .bottom = paper.height() - grid.topMm - (grid.rows - 1) * grid.rowPitchMm -
                      grid.labelHeightMm,
            .left = grid.leftMm,
            .right = paper.width() - grid.leftMm - (grid.columns - 1) * grid.columnPitchMm -
                     grid.labelWidthMm,
            .columnGap = grid.columnPitchMm - grid.labelWidthMm,
            .rowGap = grid.rowPitchMm - grid.labelHeightMm};
}

// An empty text means the grid can be used; labelRectMm and labelsPerPage both test for that. The
// first problem found is the one told, counts before sizes before positions.
std::string gridProblem(const LabelGrid &grid) {
    if (grid.columns < 1 || grid.rows < 1)
        return "etiket yok";
    if (grid.labelWidthMm < kMinLabelWidthMm || grid.labelHeightMm < kMinLabelHeightMm)
        return "etiket değer yazılamayacak kadar küçük";
    // Gaps matter just where there is a second column or row. The tolerance lets labels touch or
    // reach the edge exactly: the 70 mm preset has gaps of 0 and a right side of 210 - 140 - 70 =
    // 0, where rounding could fall slightly below.
    const SheetSpaces spaces = sheetSpaces(grid);
    if ((grid.columns > 1 && spaces.columnGap < -kSameMm) ||
        (grid.rows > 1 && spaces.rowGap < -kSameMm))
        return "etiketler üst üste biniyor: aralık etiketten küçük";
    if (spaces.right < -kSameMm || spaces.bottom < -kSameMm)
        return "etiketler sayfaya sığmıyor";
    return {};
}

// Cells count from 0, left to right and then down. Cell 7 of the 3 × 8 preset of 70 × 37 mm is row
// 2, column 1, so its corner is at 70, 74 mm. The check stands before the division because the
// column count may be 0.
QRectF labelRectMm(const LabelGrid &grid, int cell) {
    if (!gridProblem(grid).empty())
        return {};
    const int row = cell / grid.columns, column = cell % grid.columns;
    return {grid.leftMm + column * grid.columnPitchMm, grid.topMm + row * grid.rowPitchMm,
            grid.labelWidthMm, grid.labelHeightMm};
}

int labelsPerPage(const LabelGrid &grid) {
    return gridProblem(grid).empty() ? grid.columns * grid.rows : 0;
}

namespace {

// A negative margin counts as none. With 5 mm on A4 the area runs from 5, 5 to 205, 292 mm.
QRectF safeArea(const LabelSheet &sheet) {
    const double m = std::max(0.0, sheet.safeMarginMm);
    return QRectF(QPointF(0, 0), paperSizeMm(sheet.grid.paper)).adjusted(m, m, -m, -m);
}

} // namespace

// The part of a label inside the safe margin. With 5 mm, the first 70 × 37 mm label starting at
// the paper's corner keeps 65 × 32 mm. Too small a rest gives an empty rectangle, and cellsOfPage
// then passes the cell over.
QRectF printableRectMm(const LabelSheet &sheet, int cell) {
    const QRectF part = labelRectMm(sheet.grid, cell).intersected(safeArea(sheet));
    if (part.width() < kMinPrintableWidthMm || part.height() < kMinPrintableHeightMm)
        return {};
    return part;
}

namespace {

// The cells of a page that carry a value, in order; on the first page, after those used before.
std::vector<int> cellsOfPage(const LabelSheet &sheet, bool firstPage) {
    const int cells = labelsPerPage(sheet.grid);
    // The skip counts places on the sheet, printable or not. It stops one short of the page, so 30
    // skipped of 24 acts as 23. The inner max keeps the clamp's upper bound from falling below its
    // lower one when the grid has no cells.
    const int used = firstPage ? std::clamp(sheet.skipLabels, 0, std::max(0, cells - 1)) : 0;
    std::vector<int> out;
    for (int cell = used; cell < cells; ++cell)
        if (!printableRectMm(sheet, cell).isEmpty())
            out.push_back(cell);
    return out;
}

} // namespace

int printableLabelsPerPage(const LabelSheet &sheet) {
    return static_cast<int>(cellsOfPage(sheet, false).size());
}

// The result is at least 1, also with no values or no usable labels, so there is a page to show.
int pageCount(const LabelSheet &sheet) {
    if (sheet.content == SheetContent::Alignment)
        return 1;
    const auto perPage = static_cast<long long>(printableLabelsPerPage(sheet));
    // Guards the division below.
    if (perPage == 0)
        return 1;
    const auto onFirst = static_cast<long long>(cellsOfPage(sheet, true).size());
    const auto rest = std::max(0LL, static_cast<long long>(sheet.values.size()) - onFirst);
    // Rounds up. With 24 labels a page, 5 skipped and 50 values, the first page takes 19, 31
    // remain, and (31 + 23) / 24 = 2 more pages make 3.
    return 1 + static_cast<int>((rest + perPage - 1) / perPage);
}

// ---- Painting ----

LabelLayout labelLayout(const QRectF &label) {
    // The padding is 6 % of the shorter side but at least 1 mm: 2.22 mm on a 70 × 37 mm label,
    // which leaves 32.56 mm of height for the lines.
    const double pad = std::max(1.0, 0.06 * std::min(label.width(), label.height()));
    const QRectF inside = label.adjusted(pad, pad, -pad, -pad);
    const double h = inside.height();
    const double valueHeight = 0.30 * h, bandHeight = 0.19 * h, smdHeight = 0.14 * h;
    // The four lines take 82 % of the height, and the remaining 18 % is shared by the three gaps
    // between them. Raising a share above must leave this positive.
    const double gap = (h - valueHeight - 2 * bandHeight - smdHeight) / 3;
    double y = inside.top();
    // Moves y on at each call, so the order of the calls below is the order of the lines from the
    // top.
    const auto nextLine = [&](double height) {
        const QRectF line(inside.left(), y, inside.width(), height);
        y += height + gap;
        return line;
    };
    LabelLayout layout;
    layout.value = nextLine(valueHeight);
    layout.fourBands = nextLine(bandHeight);
    layout.fiveBands = nextLine(bandHeight);
    layout.smd = nextLine(smdHeight);
    return layout;
}

QRectF bandSwatch(const QRectF &line, int index, int bandCount) {
    const double h = line.height();
    const double width = 0.62 * h, gap = 0.1 * h, toleranceGap = 0.35 * h;
    double x = line.left() + index * (width + gap);
    if (index > 0 && index == bandCount - 1)
        x += toleranceGap - gap;
    return {x, line.top(), width, h};
}

namespace {

// The routine draws in tenths of a millimetre: fonts take whole pixel sizes, and a tenth is fine
// enough for them on any label.
constexpr double kUnitsPerMm = 10;

// The packed colour's alpha is ignored by fromRgb, so a plain red-green-blue number comes out
// opaque.
QColor rgb(std::uint32_t value) { return QColor::fromRgb(static_cast<QRgb>(value)); }

QFont labelFont(double pixels, bool bold = false) {
    // An outline face whatever the system has: labels keep their designed sizes, and a PDF holds
    // their text as text.
    QFont font(widgets::sansFamily());
    // Fractions are cut off, and the floor of 1 is there because Qt refuses a pixel size of zero
    // or less.
    font.setPixelSize(std::max(1, static_cast<int>(pixels)));
    font.setBold(bold);
    // Glyph outlines as designed: hinting for one screen would shift text on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Draws text in the largest size from `largest` down to `smallest` that fits the box, wrapped at
// blanks where `wrap`; at the smallest size, what still does not fit is elided.
void drawFitted(QPainter &painter, const QRectF &box, const QString &text, double largest,
                double smallest, int flags, bool bold = false) {
    // Tries sizes one unit apart, a tenth of a millimetre on a label. When `largest` starts below
    // `smallest`, the loop is skipped and the text goes straight to eliding.
    for (double pixels = largest; pixels >= smallest; pixels -= 1) {
        const QFont font = labelFont(pixels, bold);
        // Measured for the device painted on, so the size chosen holds for a screen image and a
        // printout alike. The half unit of slack below absorbs rounding in the metrics.
        const QRectF needed = QFontMetricsF(font, painter.device()).boundingRect(box, flags, text);
        if (needed.width() <= box.width() + 0.5 && needed.height() <= box.height() + 0.5) {
            painter.setFont(font);
            painter.drawText(box, flags, text);
            return;
        }
    }
    const QFont font = labelFont(smallest, bold);
    painter.setFont(font);
    const QString elided =
        QFontMetricsF(font, painter.device()).elidedText(text, Qt::ElideRight, box.width());
    // The elided text was measured as one line, so wrapping is switched off for it.
    painter.drawText(box, (flags & ~Qt::TextWordWrap) | Qt::TextSingleLine, elided);
}

// One line of bands: a swatch a band, the colour's initials inside it in its caption colour and an
// outline, so that a grey printout still reads; then the colours' names. When the bands cannot
// carry the value, a word says so.
void paintBands(QPainter &painter, const QRectF &line, const codes::Decimal &ohms, int bandCount) {
    const codes::BandResult result = codes::encodeBands({.ohms = ohms, .bandCount = bandCount});
    const double h = line.height();
    // No reading means that this number of bands cannot write the value, so the line says so and
    // draws no swatch.
    if (!result.reading) {
        painter.setPen(Qt::black);
        drawFitted(painter, line, QString::number(bandCount) + QStringLiteral(" bantla yazılamaz"),
                   0.55 * h, 0.3 * h, Qt::AlignLeft | Qt::AlignVCenter);
        return;
    }
    const codes::Bands &bands = result.reading->bands;
    const int count = static_cast<int>(bands.size());
    const QFont initialsFont = labelFont(0.42 * h, true);
    QRectF swatch;
    for (int i = 0; i < count; ++i) {
        const codes::Colour colour = bands.data()[i];
        const codes::BandPaint paint = codes::bandPaint(colour);
        // Kept outside the loop because the right edge of the last swatch decides where the names
        // begin.
        swatch = bandSwatch(line, i, count);
        painter.setPen(QPen(Qt::black, std::max(1.0, 0.03 * h)));
        painter.setBrush(rgb(paint.fillRgb));
        painter.drawRect(swatch);
        painter.setPen(rgb(paint.captionRgb));
        painter.setFont(initialsFont);
        painter.drawText(swatch, Qt::AlignCenter, qs(codes::colourInitials(colour)));
    }
    // The brush would otherwise stay in the last band's colour for whatever is drawn next with
    // this painter.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    // With four bands the last swatch ends at 3.03 h and the names start at 3.33 h. On a label too
    // narrow for that, the names are left out and the initials in the swatches remain.
    const double left = swatch.right() + 0.3 * h;
    const QRectF namesBox(left, line.top(), line.right() - left, h);
    if (namesBox.width() > 0)
        drawFitted(painter, namesBox, widgets::bandNamesText(bands), 0.6 * h, 0.3 * h,
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
}

// The three-digit and four-digit codes stand bare and the EIA-96 code is named, since it cannot be
// told by its length. 10 kΩ would read "SMD 103 · 1002 · EIA-96 01C". A value with no code gets a
// dash.
QString smdText(const codes::Decimal &ohms) {
    const codes::SmdCodes smd = codes::smdCodesFor(ohms);
    QStringList parts;
    for (const std::string &code : {smd.threeDigit.code, smd.fourDigit.code})
        if (!code.empty())
            parts << qs(code);
    if (!smd.eia96.code.empty())
        parts << QStringLiteral("EIA-96 ") + qs(smd.eia96.code);
    return QStringLiteral("SMD ") +
           (parts.isEmpty() ? QStringLiteral("—") : parts.join(QStringLiteral(" · ")));
}

// Matches the scale set in paintLabelPage: a 70 × 37 mm label is 700 × 370 units. Whatever the
// drawing helpers are given has to come through here first.
QRectF inUnits(const QRectF &mm) { return {mm.topLeft() * kUnitsPerMm, mm.size() * kUnitsPerMm}; }

// The value line: the full reading at the right, the short notation as large as the rest of the
// line allows.
void paintValueLine(QPainter &painter, const QRectF &valueLine, const PartLabel &part) {
    const double h = valueLine.height();
    painter.setPen(Qt::black);
    const QString full = qs(codes::prefixedText(part.value, unitOf(part.kind)));
    const QFont fullFont = labelFont(0.5 * h);
    // The full reading has a fixed size, half the line, so its width is known before the short
    // notation is fitted into what is left, less a small space. The short one shrinks to 0.4 of
    // the line's height and is elided after that.
    const double fullWidth = QFontMetricsF(fullFont, painter.device()).horizontalAdvance(full);
    painter.setFont(fullFont);
    painter.drawText(valueLine, Qt::AlignRight | Qt::AlignBottom, full);
    drawFitted(painter, valueLine.adjusted(0, 0, -fullWidth - 0.2 * h, 0), qs(labelValueText(part)),
               h, 0.4 * h, Qt::AlignLeft | Qt::AlignBottom, true);
}

void paintTextLine(QPainter &painter, const QRectF &line, const QString &text) {
    painter.setPen(Qt::black);
    drawFitted(painter, line, text, line.height(), 0.5 * line.height(),
               Qt::AlignLeft | Qt::AlignVCenter);
}

// A zero-ohm link wears one black band.
void paintZeroOhmBand(QPainter &painter, const QRectF &line) {
    const codes::BandPaint paint = codes::bandPaint(codes::Siyah);
    const double h = line.height();
    // Index 0 of one band: bandSwatch puts it at the left edge, in line with the first swatch of
    // other labels.
    const QRectF swatch = bandSwatch(line, 0, 1);
    painter.setPen(QPen(Qt::black, std::max(1.0, 0.03 * h)));
    painter.setBrush(rgb(paint.fillRgb));
    painter.drawRect(swatch);
    painter.setPen(rgb(paint.captionRgb));
    painter.setFont(labelFont(0.42 * h, true));
    painter.drawText(swatch, Qt::AlignCenter, qs(codes::colourInitials(codes::Siyah)));
    painter.setBrush(Qt::NoBrush);
    const double left = swatch.right() + 0.3 * h;
    paintTextLine(painter, QRectF(left, line.top(), line.right() - left, h),
                  QString::fromUtf8("Siyah: tek bant, sıfır ohm"));
}

// A capacitor's three-digit code, an inductor's printed code; the nearest when none is exact.
QString codeText(const PartLabel &part) {
    codes::CodeFor code;
    if (part.kind == codes::PartKind::Capacitor) {
        // Capacitor codes count in picofarads and the value is in farads: 100 nF, 10^-7 F, becomes
        // 100 000 pF, whose code is 104. If the product does not fit a Decimal, the code stays
        // empty and the label reads "Kod yok".
        if (const auto pf = codes::multiply(part.value, codes::Decimal{1, 12}))
            code = codes::capacitorCodeFor(*pf);
    } else {
        code = codes::inductorCodeFor(part.value);
    }
    if (!code.code.empty())
        return QStringLiteral("Kod ") + qs(code.code);
    if (!code.nearestCode.empty())
        return QString::fromUtf8("Kod yok, en yakını ") + qs(code.nearestCode);
    return QStringLiteral("Kod yok");
}

// Where a value belongs to several series, the label names the first that seriesOf lists.
QString seriesText(const codes::Decimal &value) {
    const std::vector<std::string_view> series = codes::seriesOf(value);
    return series.empty() ? QString::fromUtf8("Standart seride yok")
                          : QStringLiteral("Seri ") + qs(series.front());
}

void paintLabel(QPainter &painter, const QRectF &labelMm, const PartLabel &part) {
    // The lines are laid out in millimetres and converted one by one as they are painted.
    const LabelLayout layout = labelLayout(labelMm);
    paintValueLine(painter, inUnits(layout.value), part);
    // Capacitors and inductors have no bands here, so their code and series take the two band
    // lines, and the SMD line stays blank.
    if (part.kind != codes::PartKind::Resistor) {
        paintTextLine(painter, inUnits(layout.fourBands), codeText(part));
        paintTextLine(painter, inUnits(layout.fiveBands), seriesText(part.value));
        return;
    }
    // A link has a single band, so the five-band line is left empty, while its SMD line is still
    // written.
    if (part.value.isZero())
        paintZeroOhmBand(painter, inUnits(layout.fourBands));
    else {
        paintBands(painter, inUnits(layout.fourBands), part.value, 4);
        paintBands(painter, inUnits(layout.fiveBands), part.value, 5);
    }
    paintTextLine(painter, inUnits(layout.smd), smdText(part.value));
}

} // namespace

namespace {

// Outlines of the labels and a millimetre ruler along the top and the left, all inside the safe
// margin: held against a sheet of labels, the printout shows how far the printer is off.
void paintAlignmentPage(QPainter &painter, const LabelSheet &sheet) {
    const QRectF safe = safeArea(sheet);
    // An outline that crosses the safe margin is cut there instead of being drawn smaller, so the
    // edges that do print are the labels' true edges.
    painter.setClipRect(inUnits(safe));
    painter.setPen(QPen(Qt::black, 0.2 * kUnitsPerMm));
    painter.setBrush(Qt::NoBrush);
    // Goes through all cells of the grid, taking no notice of skipped labels or of how much of a
    // label is printable.
    for (int cell = 0; cell < labelsPerPage(sheet.grid); ++cell)
        painter.drawRect(inUnits(labelRectMm(sheet.grid, cell)));
    // The ruler counts from the paper's edge, where the label maker's figures count from.
    painter.setPen(QPen(Qt::black, 0.15 * kUnitsPerMm));
    painter.setFont(labelFont(2.2 * kUnitsPerMm));
    // Tick lengths in millimetres: 4 at the tens, 2.5 at the fives and 1.5 between them.
    const auto tick = [](int mm) { return mm % 10 == 0 ? 4.0 : mm % 5 == 0 ? 2.5 : 1.5; };
    const auto label = [&](QPointF at, int mm) {
        painter.drawText(QRectF(at * kUnitsPerMm, QSizeF(8, 3) * kUnitsPerMm),
                         Qt::AlignLeft | Qt::AlignTop, QString::number(mm));
    };
    // Starts at the first whole millimetre inside the margin: a margin of 4.2 mm starts the ruler
    // at 5, still numbered from the paper's edge.
    for (int mm = static_cast<int>(std::ceil(safe.left())); mm <= safe.right(); ++mm) {
        painter.drawLine(QPointF(mm, safe.top()) * kUnitsPerMm,
                         QPointF(mm, safe.top() + tick(mm)) * kUnitsPerMm);
        // A number is left out where it would run into the margin. With 5 mm on A4 the last one
        // across is 200, as 200 + 5 just reaches 205.
        if (mm % 10 == 0 && mm + 5 <= safe.right())
            label({mm + 0.5, safe.top() + 1.5}, mm);
    }
    for (int mm = static_cast<int>(std::ceil(safe.top())); mm <= safe.bottom(); ++mm) {
        painter.drawLine(QPointF(safe.left(), mm) * kUnitsPerMm,
                         QPointF(safe.left() + tick(mm), mm) * kUnitsPerMm);
        if (mm % 10 == 0 && mm + 3.5 <= safe.bottom())
            label({safe.left() + 1.5, mm + 0.3}, mm);
    }
}

} // namespace

// The painter must come with millimetres as its unit and the paper's corner as its origin; its
// state is given back as it was. A page is worked out from its number alone, so pages can be
// painted in any order, as the preview does.
void paintLabelPage(QPainter &painter, const LabelSheet &sheet, int page) {
    if (labelsPerPage(sheet.grid) == 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(1 / kUnitsPerMm, 1 / kUnitsPerMm);
    if (sheet.content == SheetContent::Alignment) {
        paintAlignmentPage(painter, sheet);
    } else {
        const std::vector<int> firstCells = cellsOfPage(sheet, true);
        const std::vector<int> cells = page == 0 ? firstCells : cellsOfPage(sheet, false);
        // The first page may hold fewer values than the others. With 24 cells and 5 skipped it
        // takes values 0 to 18, page 1 starts at 19 and page 2 at 19 + 24 = 43.
        const long long first =
            page == 0 ? 0
                      : static_cast<long long>(firstCells.size()) +
                            static_cast<long long>(page - 1) * static_cast<long long>(cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const long long index = first + static_cast<long long>(i);
            // The last page is seldom full; its remaining cells stay blank.
            if (index >= static_cast<long long>(sheet.values.size()))
                break;
            // The label is laid out in its printable part, so one cut by the safe margin gets
            // smaller lines rather than losing text at the edge.
            paintLabel(painter, printableRectMm(sheet, cells[i]),
                       sheet.values[static_cast<std::size_t>(index)]);
        }
    }
    painter.restore();
}

// Pages count from 0, and a negative last means to the end. Of 3 pages, 1 to -1 gives 1 to 2. A
// range past the end, 5 to 9, gives 5 to 2, whose reversed ends printLabelSheet takes as nothing
// to print.
PageRange pagesWithin(const LabelSheet &sheet, PageRange pages) {
    const int count = pageCount(sheet);
    const int last = pages.last < 0 ? count - 1 : std::min(pages.last, count - 1);
    return {std::max(0, pages.first), last};
}

bool printLabelSheet(const LabelSheet &sheet, QPagedPaintDevice &device,
                     const std::function<bool(int pagesDone)> &pageDone, PageRange pages) {
    const PageRange range = pagesWithin(sheet, pages);
    // Returned before the device is touched, so an empty range starts no output.
    if (range.last < range.first)
        return false;
    // Paper, orientation and margins are set before the painter begins, because the first page is
    // started with the layout in force at that moment.
    device.setPageSize(
        QPageSize(sheet.grid.paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter));
    device.setPageOrientation(QPageLayout::Portrait);
    // A printer may keep margins it cannot print in; the labels are placed from the paper's
    // corner all the same, through the offset of the area the painter starts in.
    device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const int dpi = device.logicalDpiX();
    // Where the paintable area starts, in device pixels. If the device keeps a margin of a sixth
    // of an inch at 600 dpi, this is 100, 100, and moving back by it puts the origin on the
    // paper's corner.
    const QPointF origin = device.pageLayout().paintRectPixels(dpi).topLeft();
    for (int page = range.first; page <= range.last; ++page) {
        // The painter's begin has already opened the first page, so a new one is asked for just
        // before the later pages; that way no blank page trails at the end.
        if (page > range.first && !device.newPage())
            return false;
        painter.save();
        painter.translate(-origin);
        // Makes a unit a millimetre: at 600 dpi about 23.6 pixels. The horizontal resolution
        // serves both directions.
        painter.scale(dpi / kInchMm, dpi / kInchMm);
        paintLabelPage(painter, sheet, page);
        // Undone after each page, or the shift and scale would build up from page to page.
        painter.restore();
        // Told how many pages of the range are done, counting from 1. A false answer stops the run
        // and makes the result false, even when it comes after the last page.
        if (pageDone && !pageDone(page - range.first + 1)) {
            painter.end();
            return false;
        }
    }
    // Ended here rather than by the destructor, so that the result of closing the output is part
    // of the answer.
    return painter.end();
}

} // namespace toolbox
