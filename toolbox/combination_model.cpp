// SPDX-License-Identifier: GPL-3.0-or-later
#include "combination_model.h"

#include "network_drawing.h"
#include "page_parts.h"

#include "codes/designer_values.h"
#include "codes/number_text.h"

#include <QGuiApplication>
#include <QPalette>

namespace toolbox {

namespace {

// Feeds ranked resistor combinations to a table view as ready-made text, one row per result in the
// order given. setResults swaps the results, the target and one picture per result within a single
// model reset; data then reads m_results and m_drawings by the same row number, so the two must
// keep the same length. The headers stand in the order of the Column enum, and the static_assert
// checks their count alone, so reordering one means reordering the other.
const char *const kHeaders[] = {"Sıra", "Birleşim", "Değer", "Sapma", "Toleransla", "Devre"};
static_assert(std::size(kHeaders) == CombinationModel::ColumnCount);

} // namespace

void CombinationModel::setResults(std::vector<codes::Combination> results,
                                  const codes::Decimal &target) {
    beginResetModel();
    m_results = std::move(results);
    m_target = target;
    m_drawings.clear();
    // Ink and pixel ratio are read once for each set of results, so a palette changed later
    // reaches the pictures only at the next setResults.
    const QColor ink = QGuiApplication::palette().color(QPalette::Text);
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1;
    for (const codes::Combination &c : m_results)
        m_drawings.push_back(networkPicture(c.network, ink, ratio));
    endResetModel();
}

int CombinationModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_results.size());
}

int CombinationModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CombinationModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const codes::Combination &c = m_results[row];
    if (role == Qt::DecorationRole && index.column() == Drawing)
        return m_drawings[row];
    // The arrangement is left to the view's default alignment by falling through to the empty
    // return below.
    if (role == Qt::TextAlignmentRole && index.column() != Expression)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // The drawing draws the arrangement its row already says: a reader hears it once.
    if (role == Qt::AccessibleTextRole)
        return spokenCell(index);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Rank:
        return index.row() + 1;
    case Expression:
        return qs(c.expression);
    case Value:
        // An exact result shows the target Decimal itself, so rounding the double in c.ohms cannot
        // make it look a shade off.
        return qs(codes::ohmsText(c.exact ? m_target : codes::roundedDecimal(c.ohms, 5)));
    case Deviation:
        return deviationCell(c.exact, c.deviationPercent);
    case Range:
        return qs(codes::rangeText(c.lowOhms, c.highOhms, "Ω"));
    default:
        return {};
    }
}

QVariant CombinationModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return headerCell(kHeaders, section, orientation, role);
}

} // namespace toolbox
