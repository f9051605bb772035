// SPDX-License-Identifier: GPL-3.0-or-later
// Small pieces every page of the tools window builds from: texts from codes/ as QString, and a
// read-only answer that a screen reader names with its caption.
#pragma once

#include <QLabel>
#include <QVariant>
#include <span>
#include <string>
#include <string_view>

class QFormLayout;
class QLineEdit;
class QTableView;
class QWidget;

namespace toolbox {

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string utf8(const QString &text) { return text.toUtf8().toStdString(); }

// A selectable answer line: read as "caption: answer". Beside a caption in a form (see
// addAnswerRow) the caption labels it, and its name is the answer alone.
class AnswerLabel final : public QLabel {
    Q_OBJECT
public:
    AnswerLabel(const char *name, const QString &caption, QWidget *parent);
    void setAnswer(const QString &text);
    void setCaptioned();

private:
    QString m_caption;
    bool m_captioned = false;
};

// A row of a form: the caption as a label whose buddy (and so mnemonic) is the control, and the
// control named for a screen reader by the caption without its mnemonic.
// A field holding several controls names its first one as the buddy.
void addFormRow(QFormLayout *form, const QString &caption, QWidget *control,
                QWidget *buddy = nullptr);

// A row of a form showing an answer, labelled by the caption beside it: a reader says the
// caption once, and finds no stray text on entering the page.
void addAnswerRow(QFormLayout *form, const QString &caption, AnswerLabel *answer);

// A clear button at the end of a line edit, shown while it holds text, as Qt's own. Ours is drawn
// here: Qt's looks its icon up in the desktop's icon theme, a fifth of the window's start-up.
void addClearButton(QLineEdit *edit);

// A results table's column caption: the header's text for a horizontal display role, else none.
QVariant headerCell(std::span<const char *const> headers, int section, Qt::Orientation orientation,
                    int role);
// What a screen reader says of a table cell: its column's caption and its text ("R1 24 kΩ"), so
// that a row read whole says which value is which; nothing for a cell without text (a drawing).
QVariant spokenCell(const QModelIndex &index);

// A results table that the focus enters on its first row (current, none selected) when no row
// is current, and whose current row a reader hears on entering, so that the first Down goes to
// the second.
void enterOnFirstRow(QTableView *table);

// A deviation as the tables show it: "tam", or "%+0,162" / "%-0,0647".
QString deviationCell(bool exact, double percent);

// The object name and accessible name of a control, in one call.
void name(QWidget *control, const char *objectName, const QString &accessibleName);

} // namespace toolbox
