// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_parts.h"

#include "codes/number_text.h"

#include <QAction>
#include <QFormLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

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
    setAccessibleName(text.isEmpty() ? m_caption : m_caption + QStringLiteral(": ") + text);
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

void name(QWidget *control, const char *objectName, const QString &accessibleName) {
    control->setObjectName(QLatin1String(objectName));
    control->setAccessibleName(accessibleName);
}

} // namespace toolbox
