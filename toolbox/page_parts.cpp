// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_parts.h"

#include "codes/number_text.h"

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QTableView>
#include <QTimer>

namespace toolbox {

namespace {

QString withoutMnemonic(QString caption) {
    caption.remove(QLatin1Char('&'));
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption;
}

// A grey disc with a white cross, at 16 px and at twice that for high-DPI screens.
QIcon clearIcon() {
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 16.0, size / 16.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x70, 0x70, 0x70));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5.2, 5.2), QPointF(10.8, 10.8));
        p.drawLine(QPointF(10.8, 5.2), QPointF(5.2, 10.8));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

AnswerLabel::AnswerLabel(const char *name, const QString &caption, QWidget *parent)
    : QLabel(parent), m_caption(withoutMnemonic(caption)) {
    setObjectName(QLatin1String(name));
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setWordWrap(true);
    setAnswer({});
}

void AnswerLabel::setAnswer(const QString &text) {
    setText(text);
    if (m_captioned)
        setAccessibleName(text);
    else
        setAccessibleName(text.isEmpty() ? m_caption : m_caption + QStringLiteral(": ") + text);
}

void AnswerLabel::setCaptioned() {
    m_captioned = true;
    setAnswer(text());
}

void addClearButton(QLineEdit *edit) {
    QAction *clear = edit->addAction(clearIcon(), QLineEdit::TrailingPosition);
    clear->setObjectName(edit->objectName() + QStringLiteral("Clear"));
    clear->setText(QString::fromUtf8("Temizle"));
    clear->setVisible(!edit->text().isEmpty());
    QObject::connect(clear, &QAction::triggered, edit, &QLineEdit::clear);
    QObject::connect(edit, &QLineEdit::textChanged, clear,
                     [clear](const QString &text) { clear->setVisible(!text.isEmpty()); });
}

QVariant headerCell(std::span<const char *const> headers, int section, Qt::Orientation orientation,
                    int role) {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        static_cast<std::size_t>(section) >= headers.size())
        return {};
    return QString::fromUtf8(headers[static_cast<std::size_t>(section)]);
}

QVariant spokenCell(const QModelIndex &index) {
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return {};
    const QString caption =
        index.model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
    return caption.isEmpty() ? text : caption + QLatin1Char(' ') + text;
}

namespace {

// Makes the first row current as the focus enters a table without one, and tells the current
// cell then. Only then: Qt tells a screen reader of a table's new current row as of a new
// focus even while the focus is elsewhere (a filter or a new answer moving it), and the reader
// would leave the control in use. So a table the focus leaves keeps its place aside, with no
// current row, and takes it back when the focus returns.
class FirstRow final : public QObject {
public:
    explicit FirstRow(QTableView *table) : QObject(table), m_table(table) {
        table->installEventFilter(this);
        // A current row set while the focus is elsewhere is dropped before a change moves it.
        QAbstractItemModel *model = table->model();
        connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, &FirstRow::dropCurrent);
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &FirstRow::dropCurrent);
        connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, &FirstRow::dropCurrent);
    }

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::FocusOut) {
            m_place = m_table->currentIndex();
            if (m_place.isValid())
                m_table->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
            return false;
        }
        if (event->type() != QEvent::FocusIn)
            return false;
        // Qt would make the first row current without telling it, so that the first Down
        // went to the second. A row the filter took away leaves the first.
        QAbstractItemModel *model = m_table->model();
        if (!m_table->currentIndex().isValid() && model->rowCount() > 0)
            m_table->selectionModel()->setCurrentIndex(m_place.isValid() ? QModelIndex(m_place)
                                                                         : model->index(0, 0),
                                                       QItemSelectionModel::NoUpdate);
        // Qt tells the table itself as focused after its cell: the cell is told again after it.
        QTimer::singleShot(0, this, &FirstRow::tellCurrent);
        return false;
    }

private:
    void dropCurrent() {
        if (!m_table->hasFocus() && m_table->currentIndex().isValid())
            m_table->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }
    void tellCurrent() {
        const QModelIndex current = m_table->currentIndex();
        if (!m_table->hasFocus() || !current.isValid() || !QAccessible::isActive())
            return;
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(m_table);
        QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
        QAccessibleInterface *cell =
            cells ? cells->cellAt(current.row(), current.column()) : nullptr;
        if (!cell)
            return;
        QAccessibleEvent focus(m_table, QAccessible::Focus);
        focus.setChild(table->indexOfChild(cell));
        QAccessible::updateAccessibility(&focus);
    }

    QTableView *m_table;
    QPersistentModelIndex m_place; // the row the focus left, while it is elsewhere
};

} // namespace

void enterOnFirstRow(QTableView *table) { new FirstRow(table); }

QString deviationCell(bool exact, double percent) {
    return exact ? QStringLiteral("tam")
                 : QStringLiteral("%") + qs(codes::deviationText(percent, ','));
}

void addFormRow(QFormLayout *form, const QString &caption, QWidget *control, QWidget *buddy) {
    auto *label = new QLabel(caption, form->parentWidget());
    if (!buddy)
        buddy = control;
    label->setBuddy(buddy);
    if (buddy->accessibleName().isEmpty())
        buddy->setAccessibleName(withoutMnemonic(caption));
    form->addRow(label, control);
}

void addAnswerRow(QFormLayout *form, const QString &caption, AnswerLabel *answer) {
    auto *label = new QLabel(caption, form->parentWidget());
    label->setBuddy(answer);
    answer->setCaptioned();
    form->addRow(label, answer);
}

void name(QWidget *control, const char *objectName, const QString &accessibleName) {
    control->setObjectName(QLatin1String(objectName));
    control->setAccessibleName(accessibleName);
}

} // namespace toolbox
