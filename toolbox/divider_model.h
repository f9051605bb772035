// SPDX-License-Identifier: GPL-3.0-or-later
// The ranked dividers as a table: rank, R1, R2, the ratio or the output voltage, the deviation,
// its range at the parts' tolerance, the current and powers (given the input), R1 + R2 and R1 ‖ R2.
#pragma once

#include "codes/divider.h"

#include <QAbstractTableModel>
#include <optional>
#include <vector>

namespace toolbox {

// No Q_OBJECT: the model adds no signals.
class DividerModel final : public QAbstractTableModel {
public:
    enum Column {
        Rank,
        Upper,
        Lower,
        Result,
        Deviation,
        Range,
        Current,
        Power,
        Total,
        Output,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    // vin and vout when asked by voltages; the result column then shows Vout, else R1/R2.
    void setResults(std::vector<codes::Divider> results, std::optional<codes::Decimal> vin,
                    std::optional<codes::Decimal> vout);
    const std::vector<codes::Divider> &results() const { return m_results; }
    // "Vout ≈ 1,2048 V" or "R1/R2 = 3,1667" for a row.
    QString resultText(int row) const;
    // "3,065–3,544 V", or "R1/R2 31,33–70,5" for a ratio.
    QString rangeText(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<codes::Divider> m_results;
    std::optional<codes::Decimal> m_vin, m_vout;
};

} // namespace toolbox
