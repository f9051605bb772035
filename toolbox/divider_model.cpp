// SPDX-License-Identifier: GPL-3.0-or-later
#include "divider_model.h"

#include "page_parts.h"

#include "codes/designer_values.h"
#include "codes/number_text.h"

namespace toolbox {

namespace {

const char *const kHeaders[] = {"Sıra", "R1 (üst)", "R2 (alt)", "Sonuç", "Sapma"};
static_assert(std::size(kHeaders) == DividerModel::ColumnCount);

} // namespace

void DividerModel::setResults(std::vector<codes::Divider> results,
                              std::optional<codes::Decimal> vin,
                              std::optional<codes::Decimal> vout) {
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

QString DividerModel::resultText(int row) const {
    const codes::Divider &d = m_results[static_cast<std::size_t>(row)];
    const QString sign = d.exact ? QStringLiteral(" = ") : QString::fromUtf8(" ≈ ");
    if (m_vin) {
        const codes::Decimal shown =
            d.exact && m_vout
                ? *m_vout
                : codes::roundedDecimal(codes::dividerOutput(m_vin->toDouble(), d), 5);
        return QStringLiteral("Vout") + sign + qs(codes::commaText(shown)) + QStringLiteral(" V");
    }
    return QStringLiteral("R1/R2") + sign + qs(codes::commaText(codes::roundedDecimal(d.ratio, 6)));
}

QVariant DividerModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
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
    default:
        return {};
    }
}

QVariant DividerModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return headerCell(kHeaders, section, orientation, role);
}

} // namespace toolbox
