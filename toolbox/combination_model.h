// SPDX-License-Identifier: GPL-3.0-or-later
// The ranked combinations as a table: rank, the arrangement, its value, its deviation, its range
// at the parts' tolerance, and a small drawing of the network.
#pragma once

#include "codes/combinations.h"

#include <QAbstractTableModel>
#include <QPixmap>
#include <vector>

namespace toolbox {

// No Q_OBJECT: the model adds no signals.
class CombinationModel final : public QAbstractTableModel {
public:
    enum Column { Rank, Expression, Value, Deviation, Range, Drawing, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setResults(std::vector<codes::Combination> results, const codes::Decimal &target);
    const std::vector<codes::Combination> &results() const { return m_results; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<codes::Combination> m_results;
    std::vector<QPixmap> m_drawings;
    codes::Decimal m_target;
};

} // namespace toolbox
