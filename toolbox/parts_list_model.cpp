// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts_list_model.h"

#include "page_parts.h"

#include "codes/message.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QStyle>

namespace toolbox {

namespace {

// Turns the checked groups into table rows, with every answer worked out from the group at the
// moment it is asked for. The data path starts at setGroups, goes through data(), and reaches the
// problems filter by way of a role that carries the same judgement as the problem count. The text
// export reads any model through headerData and data, so it writes the words the table shows. The
// column enum, the captions and the column switch in data() must be kept in step.
const char *const kHeaders[] = {"Durum", "Referanslar", "Adet", "Yazılan", "Okuma", "Karar"};
static_assert(std::size(kHeaders) == PartsListModel::ColumnCount);

// Each state's word, icon and colour: the word and icon say it without the colour.
struct StateLook {
    codes::GroupState state;
    const char *word;
    QStyle::StandardPixmap icon;
    QRgb background; // 0: none
};
const StateLook kStates[] = {
    {codes::GroupState::Standard, "Tamam", QStyle::SP_DialogApplyButton, 0},
    {codes::GroupState::NotStandard, "Sorun", QStyle::SP_MessageBoxWarning, 0xFFF1C2},
    {codes::GroupState::NotChecked, "Denetlenmedi", QStyle::SP_MessageBoxInformation, 0},
    {codes::GroupState::Unreadable, "Okunamadı", QStyle::SP_MessageBoxCritical, 0xFFD6D6},
    {codes::GroupState::NotFitted, "Takılmayacak", QStyle::SP_DialogCancelButton, 0},
};

// Looks the state up by value, so the order of kStates matters only for its first entry, which
// also answers for a state that has no entry. A new state therefore needs its own line there.
const StateLook &lookOf(codes::GroupState state) {
    for (const StateLook &l : kStates)
        if (l.state == state)
            return l;
    return kStates[0];
}

// The one test behind both problemCount() and ProblemRole, so the number in the status line and
// the rows the filter keeps agree. The row colours come from kStates instead and have to be
// matched by hand.
bool isProblem(codes::GroupState state) {
    return state == codes::GroupState::NotStandard || state == codes::GroupState::Unreadable;
}

} // namespace

void PartsListModel::setGroups(std::vector<codes::PartGroup> groups) {
    // The swap has to sit between the two reset calls: views and the filter drop their old indexes
    // and row mappings on a reset, and would otherwise point into the replaced vector.
    beginResetModel();
    m_groups = std::move(groups);
    endResetModel();
}

int PartsListModel::problemCount() const {
    return static_cast<int>(std::ranges::count_if(
        m_groups, [](const codes::PartGroup &g) { return isProblem(codes::groupState(g)); }));
}

int PartsListModel::rowCount(const QModelIndex &parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_groups.size());
}

int PartsListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PartsListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const codes::PartGroup &g = m_groups[static_cast<std::size_t>(index.row())];
    const codes::GroupState state = codes::groupState(g);
    const StateLook &look = lookOf(state);
    switch (role) {
    case ProblemRole:
        // Answered before the column is looked at, so any cell of the row gives the same result;
        // the filter asks column 0.
        return isProblem(state);
    case Qt::BackgroundRole:
        return look.background ? QVariant(QColor(look.background)) : QVariant();
    case Qt::ForegroundRole:
        // Dark text on the light problem colours, whatever the palette.
        return look.background ? QVariant(QColor(Qt::black)) : QVariant();
    case Qt::DecorationRole:
        if (index.column() == State)
            return QApplication::style()->standardIcon(look.icon);
        return {};
    case Qt::AccessibleTextRole:
        return spokenCell(index);
    case Qt::DisplayRole:
        break;
    default:
        return {};
    }
    switch (index.column()) {
    case State:
        return QString::fromUtf8(look.word);
    case References:
        return g.part.references.empty() ? QStringLiteral("?")
                                         : qs(codes::joinedWith(g.part.references, ", "));
    case Count:
        return static_cast<qulonglong>(g.count);
    case Written:
        return qs(g.part.valueText);
    case Reading:
        return qs(codes::groupReading(g));
    case Verdict:
        return qs(codes::groupVerdict(g));
    default:
        return {};
    }
}

QVariant PartsListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return headerCell(kHeaders, section, orientation, role);
}

void ProblemsFilter::setOnlyProblems(bool only) {
    m_only = only;
    // The proxy caches which rows passed, so a new m_only has no effect until the filter is run
    // again.
    invalidateRowsFilter();
}

bool ProblemsFilter::filterAcceptsRow(int row, const QModelIndex &parent) const {
    return !m_only ||
           sourceModel()->index(row, 0, parent).data(PartsListModel::ProblemRole).toBool();
}

QChar csvSeparator(const QLocale &locale) {
    // With "4,7" as the way to write a number, ";" leaves such a field unquoted; a locale with a
    // decimal point gets ",".
    return locale.decimalPoint() == QLatin1String(",") ? QLatin1Char(';') : QLatin1Char(',');
}

QString tableText(const QAbstractItemModel &model, const QList<int> &rows, QChar separator) {
    const bool csv = separator != QLatin1Char('\t');
    // Takes its text by value because replace() edits in place. With "," as separator, the field
    // R1, R2 comes out as "R1, R2" in quotes, while with ";" it stays bare; a quote inside a field
    // is doubled.
    const auto field = [&](QString text) {
        if (!csv)
            return text.replace(QLatin1Char('\t'), QLatin1Char(' '));
        if (text.contains(separator) || text.contains(QLatin1Char('"')) ||
            text.contains(QLatin1Char('\n')))
            return QLatin1Char('"') + text.replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
                   QLatin1Char('"');
        return text;
    };
    QString out;
    const auto line = [&](auto cell) {
        for (int c = 0; c < model.columnCount(); ++c) {
            if (c)
                out += separator;
            out += field(cell(c));
        }
        out += QLatin1Char('\n');
    };
    line([&](int c) { return model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(); });
    for (int r : rows)
        line([&](int c) { return model.index(r, c).data().toString(); });
    return out;
}

} // namespace toolbox
