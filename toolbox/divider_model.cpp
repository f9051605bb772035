// SPDX-License-Identifier: GPL-3.0-or-later
#include "divider_model.h"

#include "page_parts.h"

#include "codes/designer_values.h"
#include "codes/number_text.h"

namespace toolbox {

namespace {

// Feeds ranked voltage dividers to a table view as ready-made text. Whether m_vin is set decides
// how a row reads: with it the result and range are output voltages and the current and power
// cells are filled; without it they are R1/R2 ratios and those two cells stay empty. Voltages,
// current and powers are worked out from the stored divider each time a cell is asked for, so
// nothing but setResults has to keep them up to date.
const char *const kHeaders[] = {"Sıra",    "R1 (üst)",     "R2 (alt)", "Sonuç",
                                "Sapma",   "Toleransla",   "Akım",     "Güç R1 / R2",
                                "R1 + R2", "Çıkış direnci"};

QString fourDigits(double value, std::string_view unit) {
    return qs(codes::fourDigitsText(value, unit));
}
// Only the count is checked; the order of the headers has to follow the Column enum by hand.
static_assert(std::size(kHeaders) == DividerModel::ColumnCount);

} // namespace

void DividerModel::setResults(std::vector<codes::Divider> results,
                              std::optional<codes::Decimal> vin,
                              std::optional<codes::Decimal> vout) {
    // The voltages change inside the reset too, so a view never reads new rows under the old mode.
    beginResetModel();
    m_results = std::move(results);
    m_vin = vin;
    m_vout = vout;
    endResetModel();
}

int DividerModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_results.size());
}

int DividerModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// The row is used unchecked, here and in rangeText, so a caller from outside data must first
// compare it with rowCount.
QString DividerModel::resultText(int row) const {
    const codes::Divider &d = m_results[static_cast<std::size_t>(row)];
    const QString sign = d.exact ? QStringLiteral(" = ") : QString::fromUtf8(" ≈ ");
    if (m_vin) {
        // An exact pair repeats the voltage asked for instead of a computed double. With 5 V in
        // and 1,25 V wanted, 30k over 10k gives 5 × 10 / 40 = 1,25, shown with an equals sign;
        // other pairs get the rounded output and ≈.
        const codes::Decimal shown =
            d.exact && m_vout
                ? *m_vout
                : codes::roundedDecimal(codes::dividerOutput(m_vin->toDouble(), d), 5);
        return QStringLiteral("Vout") + sign + qs(codes::commaText(shown)) + QStringLiteral(" V");
    }
    return QStringLiteral("R1/R2") + sign + qs(codes::commaText(codes::roundedDecimal(d.ratio, 6)));
}

QString DividerModel::rangeText(int row) const {
    const codes::Divider &d = m_results[static_cast<std::size_t>(row)];
    if (!m_vin)
        return QStringLiteral("R1/R2 ") + qs(codes::ratioRangeText(d));
    const codes::DividerLoad load = codes::dividerLoad(m_vin->toDouble(), d);
    return qs(codes::rangeText(load.voutLow, load.voutHigh, "V"));
}

QVariant DividerModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::AccessibleTextRole)
        return spokenCell(index);
    if (role != Qt::DisplayRole)
        return {};
    const codes::Divider &d = m_results[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case Rank:
        return index.row() + 1;
    case Upper:
        return qs(codes::ohmsText(d.upper));
    case Lower:
        return qs(codes::ohmsText(d.lower));
    case Result:
        return resultText(index.row());
    case Deviation:
        return deviationCell(d.exact, d.deviationPercent);
    case Range:
        return rangeText(index.row());
    case Current:
        return m_vin ? fourDigits(codes::dividerLoad(m_vin->toDouble(), d).amperes, "A")
                     : QString();
    case Power:
        // One optional load serves both powers, and an empty one, when no input voltage is known,
        // leads to the blank cell below.
        if (const auto load =
                m_vin ? std::optional(codes::dividerLoad(m_vin->toDouble(), d)) : std::nullopt)
            return fourDigits(load->upperWatts, "W") + QStringLiteral(" / ") +
                   fourDigits(load->lowerWatts, "W");
        return QString();
    case Total:
        return fourDigits(d.totalOhms, "Ω");
    case Output:
        return fourDigits(d.outputOhms, "Ω");
    default:
        return {};
    }
}

QVariant DividerModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return headerCell(kHeaders, section, orientation, role);
}

} // namespace toolbox
