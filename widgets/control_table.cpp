// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_table.h"

#include "accessibility.h"
#include "look.h"
#include "pictures.h"

#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <utility>

namespace widgets {

namespace {

class Shape final : public QWidget {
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

// A picture that clicks: no frame, no caption, the same unscaled picture whether normal, hovered
// or pressed. Reached by Tab (never by a click), so its focus mark means the keyboard.
class ImageButton final : public QAbstractButton {
public:
    ImageButton(QWidget *parent, QPixmap picture) : QAbstractButton(parent) {
        setFocusPolicy(Qt::TabFocus);
        m_picture = std::move(picture);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.drawPixmap(0, 0, m_picture);
        // The style's pale frame is hard to see; a dotted line in the colour that stands out
        // from the background is seen at once.
        if (hasFocus()) {
            p.setPen(QPen(focusMarkOn(palette().color(QPalette::Window)), 1, Qt::DotLine));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    void keyPressEvent(QKeyEvent *event) override {
        // Enter clicks as Space does, as on any button that has the focus.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else
            QAbstractButton::keyPressEvent(event);
    }

private:
    QPixmap m_picture;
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

QLabel *plainLabel(const QString &text, QWidget *parent, Qt::Alignment alignment) {
    auto *l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setAlignment(alignment);
    return l;
}

// A caption sized for the face the window was designed in can be a few pixels too wide in the
// face this system has: it is drawn condensed rather than cut.
void condenseToFit(QLabel *label) {
    const int room = label->contentsRect().width();
    QFont font = label->font();
    for (int stretch = 99; stretch >= 75; --stretch) {
        if (QFontMetrics(font).size(0, label->text()).width() <= room)
            break;
        font.setStretch(stretch);
    }
    if (font != label->font())
        label->setFont(font);
}

QWidget *create(const ControlRow &row, QWidget *parent) {
    const QString text = QString::fromUtf8(row.text ? row.text : "");
    const Qt::Alignment centred = Qt::AlignCenter;
    switch (row.kind) {
    case Kind::Label:
        return plainLabel(text, parent,
                          (row.style & Centred) ? centred : Qt::AlignLeft | Qt::AlignTop);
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
    case Kind::ImageButton:
        return new ImageButton(parent, picture(text, true));
    case Kind::Image: {
        auto *l = new QLabel(parent);
        if (row.text)
            l->setPixmap(picture(text, row.style & Transparent));
        l->setScaledContents(row.style & Stretch);
        l->setAlignment((row.style & Centred) ? centred : Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    case Kind::Panel: {
        QWidget *p = row.text ? plainLabel(text, parent, centred) : new QWidget(parent);
        if (row.fill != kNoFill)
            setPanelFill(p, QColor::fromRgb(row.fill));
        return p;
    }
    case Kind::Rectangle:
    case Kind::Circle:
        return new Shape(parent, row.kind == Kind::Circle, QColor::fromRgb(row.fill));
    case Kind::PageControl: {
        // Such a page control's tab row lies out of sight; it takes no Tab stop either.
        auto *pages = new QTabWidget(parent);
        pages->tabBar()->setFocusPolicy(Qt::NoFocus);
        return pages;
    }
    case Kind::TabPage: {
        auto *page = new QWidget;
        static_cast<QTabWidget *>(parent)->addTab(page, text);
        return page;
    }
    }
    qFatal("a row of the kind %d names no control", static_cast<int>(row.kind));
}

} // namespace

Controls buildControls(QWidget *root, std::span<const ControlRow> rows, const char *table) {
    Controls built;
    built.m_table = table;
    QHash<QString, QWidget *> named;
    std::vector<std::pair<QLabel *, const ControlRow *>> captions;
    for (const ControlRow &row : rows) {
        QWidget *parent = root;
        if (row.parent) {
            parent = named.value(QString::fromLatin1(row.parent));
            if (!parent)
                qFatal("%s: %s names the unknown parent %s", table, row.name ? row.name : row.text,
                       row.parent);
        }
        QWidget *w = create(row, parent);
        if (row.name) {
            w->setObjectName(QString::fromLatin1(row.name));
            named.insert(w->objectName(), w);
        }
        if (row.role != 0) {
            if (built.m_byRole.size() <= static_cast<std::size_t>(row.role))
                built.m_byRole.resize(static_cast<std::size_t>(row.role) + 1);
            built.m_byRole[static_cast<std::size_t>(row.role)] = w;
        }
        // Setting a font costs a relayout; most controls inherit theirs already.
        if (const QFont f = styledFont(row); f != w->font())
            w->setFont(f);
        if (row.style & Red) {
            QPalette p = w->palette();
            p.setColor(QPalette::WindowText, Qt::red);
            w->setPalette(p);
        }
        if (row.kind == Kind::TabPage) {
            // The page control places its pages.
        } else if (row.w > 0 && row.h > 0) {
            w->setGeometry(row.x, row.y, row.w, row.h);
            if (row.kind == Kind::Label)
                condenseToFit(static_cast<QLabel *>(w));
        } else {
            w->adjustSize();
            w->move(row.x, row.y);
        }
        if (row.style & Hidden)
            w->hide();
        // Screen readers: a group by its caption, a control by its own name; a label empty until
        // filled and the parts of a drawing by nothing but their own text.
        const QString text = QString::fromUtf8(row.text ? row.text : "");
        if (row.kind == Kind::Group)
            w->setAccessibleName(text);
        if (row.spoken)
            w->setAccessibleName(QString::fromUtf8(row.spoken));
        else if ((row.kind == Kind::Label && text.isEmpty()) ||
                 (row.kind == Kind::Panel && row.text))
            withoutGroupName(w, QAccessible::StaticText);
        else if (row.kind == Kind::Image)
            withoutGroupName(w, QAccessible::Graphic);
        else if (row.kind == Kind::Panel || row.kind == Kind::Rectangle || row.kind == Kind::Circle)
            withoutGroupName(w, QAccessible::Client);
        if (row.buddy)
            captions.emplace_back(static_cast<QLabel *>(w), &row);
    }
    // A caption names the control it labels, so a screen reader reads "KiloOhm : 4,7".
    // Editable combo boxes report their text as their name, so the caption is set as the name.
    for (const auto &[caption, row] : captions) {
        QWidget *buddy = named.value(QString::fromLatin1(row->buddy));
        if (!buddy)
            qFatal("%s: the caption \"%s\" names the unknown control %s", table, row->text,
                   row->buddy);
        caption->setBuddy(buddy);
        buddy->setAccessibleName(caption->text());
    }
    return built;
}

QWidget *Controls::raw(int role) const {
    const auto at = static_cast<std::size_t>(role);
    if (role <= 0 || at >= m_byRole.size() || !m_byRole[at])
        qFatal("%s: no control has the role %d", m_table, role);
    return m_byRole[at];
}

void Controls::wrongKind(int role, const QWidget *w) const {
    qFatal("%s: the control with the role %d (%s, a %s) is not of the kind its user expects",
           m_table, role, qPrintable(w->objectName()), w->metaObject()->className());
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

void setTabChain(const QList<ColourPanel *> &panels, std::initializer_list<QWidget *> after) {
    QList<QWidget *> chain(panels.begin(), panels.end());
    chain.append(after);
    // Qt orders only widgets that take the focus; a colour column's other panels are placed too,
    // for when the column's stop moves to them.
    QList<Qt::FocusPolicy> policies;
    for (QWidget *w : chain) {
        policies << w->focusPolicy();
        if (w->focusPolicy() == Qt::NoFocus)
            w->setFocusPolicy(Qt::TabFocus);
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    for (qsizetype i = 0; i < chain.size(); ++i)
        chain[i]->setFocusPolicy(policies[i]);
}

} // namespace widgets
