#include "control_table.h"

#include "colour_panel.h"
#include "look.h"
#include "pictures.h"

#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <utility>
#include <vector>

namespace ui {

namespace {

class Shape : public QWidget {
public:
    Shape(QWidget *parent, bool circle, QColor fill)
        : QWidget(parent), m_circle(circle), m_fill(fill) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, m_circle);
        p.setBrush(m_fill);
        if (m_circle) {
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        } else {
            p.setPen(Qt::black);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    bool m_circle;
    QColor m_fill;
};

// Every control states its whole font, so that a group box's caption font (bold, or Arial for
// the About window's title) does not leak into the controls inside it.
QFont styledFont(const ControlRow &row) {
    QFont f(sansFamily());
    f.setPointSize(8);
    if (row.style & (Arial14 | Arial16)) {
        f.setFamily(arialFamily());
        f.setPixelSize(row.style & Arial14 ? 14 : 16);
    }
    if (row.style & Pixel13)
        f.setPixelSize(13);
    f.setBold(row.style & Bold);
    return f;
}

QWidget *create(const ControlRow &row, QWidget *parent) {
    const QString text = QString::fromUtf8(row.text ? row.text : "");
    const Qt::Alignment centred = Qt::AlignCenter;
    switch (row.kind) {
    case Kind::Label: {
        auto *l = new QLabel(parent);
        l->setTextFormat(Qt::PlainText);
        l->setText(text);
        if (row.style & Centred)
            l->setAlignment(centred);
        else
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    case Kind::Edit: {
        auto *e = new QLineEdit(parent);
        e->setText(text);
        if (row.style & ReadOnly) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::ClickFocus);
        }
        if (row.style & Centred)
            e->setAlignment(Qt::AlignCenter);
        e->setTextMargins(0, 0, 0, 0);
        return e;
    }
    case Kind::Combo:
    case Kind::EditCombo: {
        auto *c = new QComboBox(parent);
        c->setMaxVisibleItems(8);
        if (row.kind == Kind::EditCombo) {
            c->setEditable(true);
            c->setInsertPolicy(QComboBox::NoInsert);
            c->completer()->setCompletionMode(QCompleter::InlineCompletion);
        }
        return c;
    }
    case Kind::Group: {
        auto *g = new QGroupBox(text, parent);
        g->setAlignment(Qt::AlignHCenter);
        g->setFlat(row.style & Frameless);
        return g;
    }
    case Kind::Button:
        return new QPushButton(text, parent);
    case Kind::ImageButton: {
        auto *b = new QToolButton(parent);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::TabFocus);
        b->setIcon(QIcon(picture(text, true)));
        b->setIconSize(QSize(row.w, row.h));
        return b;
    }
    case Kind::Image: {
        auto *l = new QLabel(parent);
        if (row.text)
            l->setPixmap(picture(text, row.style & Transparent));
        l->setScaledContents(row.style & Stretch);
        l->setAlignment((row.style & Centred) ? centred : Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    case Kind::Panel: {
        QWidget *p;
        if (row.text) {
            auto *l = new QLabel(text, parent);
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(centred);
            p = l;
        } else {
            p = new QWidget(parent);
        }
        if (row.fill != kNoFill)
            setPanelFill(p, QColor::fromRgb(row.fill));
        return p;
    }
    case Kind::Rectangle:
    case Kind::Circle:
        return new Shape(parent, row.kind == Kind::Circle, QColor::fromRgb(row.fill));
    }
    return nullptr;
}

} // namespace

QHash<QString, QWidget *> buildControls(QWidget *root, std::span<const ControlRow> rows) {
    QHash<QString, QWidget *> named;
    std::vector<std::pair<QLabel *, const char *>> captions;
    for (const ControlRow &row : rows) {
        QWidget *parent = row.parent ? named.value(QString::fromLatin1(row.parent), root) : root;
        QWidget *w = create(row, parent);
        if (row.name) {
            w->setObjectName(QString::fromLatin1(row.name));
            named.insert(w->objectName(), w);
        }
        // Setting a font costs a relayout; most controls inherit theirs already.
        if (const QFont f = styledFont(row); f != w->font())
            w->setFont(f);
        if (row.style & Red) {
            QPalette p = w->palette();
            p.setColor(QPalette::WindowText, Qt::red);
            w->setPalette(p);
        }
        if (row.w > 0 && row.h > 0)
            w->setGeometry(row.x, row.y, row.w, row.h);
        else {
            w->adjustSize();
            w->move(row.x, row.y);
        }
        if (row.style & Hidden)
            w->hide();
        if (row.buddy)
            captions.emplace_back(qobject_cast<QLabel *>(w), row.buddy);
    }
    // A caption names the control it labels, so a screen reader reads "KiloOhm : 4,7".
    // Editable combo boxes report their text as their name, so the caption is set as the name.
    for (const auto &[caption, buddyName] : captions) {
        QWidget *buddy = named.value(QString::fromLatin1(buddyName));
        caption->setBuddy(buddy);
        buddy->setAccessibleName(caption->text());
    }
    return named;
}

void writeText(QWidget *control, const QString &text) {
    if (auto *e = qobject_cast<QLineEdit *>(control)) {
        if (e->text() != text) {
            e->setText(text);
            // Long results show from their first digit, as the user reads them.
            if (e->isReadOnly())
                e->setCursorPosition(0);
        }
    } else if (auto *l = qobject_cast<QLabel *>(control)) {
        if (l->text() != text)
            l->setText(text);
    }
}

} // namespace ui
