// SPDX-License-Identifier: GPL-3.0-or-later
// A checked parts list as a table, a row per group of identical parts: its state (an icon and a
// word, and a colour behind problems), references, count, the value as written, its reading and
// the verdict. And the filter that keeps only the problems.
#pragma once

#include "codes/parts_list.h"

#include <QAbstractTableModel>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <vector>

namespace toolbox {

// No Q_OBJECT: neither adds signals.
class PartsListModel final : public QAbstractTableModel {
public:
    enum Column { State, References, Count, Written, Reading, Verdict, ColumnCount };
    // True for a row that needs a look: a value off the series, or one that could not be read.
    static constexpr int ProblemRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void setGroups(std::vector<codes::PartGroup> groups);
    int problemCount() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<codes::PartGroup> m_groups;
};

class ProblemsFilter final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setOnlyProblems(bool only);
    bool onlyProblems() const { return m_only; }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override;

private:
    bool m_only = false;
};

// The rows as shown, with a header row: separated by tabs for the clipboard, or as CSV with
// quotes where a field needs them.
QString tableText(const QAbstractItemModel &model, const QList<int> &rows, QChar separator);
// The separator of a CSV file where the locale writes its decimal point as a comma: ";", as
// spreadsheet programs there expect; else ",".
QChar csvSeparator(const QLocale &locale);

} // namespace toolbox
