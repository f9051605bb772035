// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include "colour_panel.h"
#include "qt_workarounds.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace widgets {

namespace {

constexpr char kRoleProperty[] = "vakroAccessibleRole";

constexpr char kPlainProperty[] = "vakroWithoutGroupName";

constexpr char kColumnsProperty[] = "vakroColourColumns";

// Said after a colour's name when Enter has chosen it.
constexpr char kChosenText[] = "seçildi";

// Qt names a control that has no name of its own after the group box around it; this one is
// named by its own name or text only.
class PlainPart final : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text t) const override {
        const auto *label = qobject_cast<const QLabel *>(widget());
        const QString name = widget()->accessibleName();
        switch (t) {
        case QAccessible::Name:
            // A label named for what it shows (a result by its caption) is read with what it
            // shows, since Orca speaks no description of a label.
            if (label && !name.isEmpty() && !label->text().isEmpty())
                return name + QLatin1Char(' ') + label->text();
            return !name.isEmpty() ? name : label ? label->text() : QString();
        case QAccessible::Description:
            if (label && !name.isEmpty())
                return label->text();
            return QAccessibleWidget::text(t);
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

// The panels of one column of a colour grid, in their order: the column is a radio group of
// its own to assistive technology, named by the caption above it ("1.BANT"), so that a reader
// gives the column once on entering it and each colour's place in it. The panels stay the grid's
// own widgets: the column exists for assistive technology only.
class Column final : public QAccessibleInterface {
public:
    Column(QWidget *grid, int band) : m_grid(grid), m_band(band) {}

    QList<ColourPanel *> panels() const {
        QList<ColourPanel *> out;
        if (m_grid)
            for (QObject *o : m_grid->children())
                if (auto *p = qobject_cast<ColourPanel *>(o); p && p->band() == m_band)
                    out << p;
        return out;
    }
    // The grid's label nearest above the column's top panel, over it.
    QLabel *caption() const {
        const QList<ColourPanel *> own = panels();
        if (own.isEmpty())
            return nullptr;
        const QRect top = own.first()->geometry();
        QLabel *best = nullptr;
        for (QObject *o : m_grid->children()) {
            auto *label = qobject_cast<QLabel *>(o);
            if (!label || label->text().isEmpty())
                continue;
            const QRect r = label->geometry();
            if (r.bottom() > top.top() || r.right() < top.left() || r.left() > top.right())
                continue;
            if (!best || r.bottom() > best->geometry().bottom())
                best = label;
        }
        return best;
    }

    bool isValid() const override { return m_grid && !panels().isEmpty(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(m_grid.data());
    }
    int childCount() const override { return static_cast<int>(panels().size()); }
    QAccessibleInterface *child(int index) const override {
        const QList<ColourPanel *> own = panels();
        return index >= 0 && index < own.size() ? QAccessible::queryAccessibleInterface(own[index])
                                                : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child ? static_cast<int>(panels().indexOf(child->object())) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        for (ColourPanel *p : panels())
            if (QRect(p->mapToGlobal(QPoint()), p->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(p);
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        const QLabel *label = t == QAccessible::Name && isValid() ? caption() : nullptr;
        return label ? label->text() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !m_grid || !m_grid->isVisible();
        return s;
    }
    QRect rect() const override {
        QRect r;
        for (ColourPanel *p : panels())
            r |= QRect(p->mapToGlobal(QPoint()), p->size());
        return r;
    }

private:
    QPointer<QWidget> m_grid;
    int m_band;
};

// A colour grid whose panels stand in their columns, after the grid's other children.
class ColourGrid final : public QAccessibleWidget {
public:
    explicit ColourGrid(QWidget *grid) : QAccessibleWidget(grid, QAccessible::Grouping) {}
    ~ColourGrid() override {
        for (const QAccessible::Id id : std::as_const(m_columns))
            QAccessible::deleteAccessibleInterface(id);
    }

    // The column of band (1-based), made on first use.
    QAccessibleInterface *column(int band) const {
        if (const QAccessible::Id id = m_columns.value(band))
            return QAccessible::accessibleInterface(id);
        auto *c = new Column(widget(), band);
        m_columns.insert(band, QAccessible::registerAccessibleInterface(c));
        return c;
    }

    int childCount() const override { return static_cast<int>(others().size() + bands().size()); }
    QAccessibleInterface *child(int index) const override {
        const QList<QWidget *> rest = others();
        if (index < 0)
            return nullptr;
        if (index < rest.size())
            return QAccessible::queryAccessibleInterface(rest[index]);
        const QList<int> b = bands();
        index -= static_cast<int>(rest.size());
        return index < b.size() ? column(b[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        for (int i = 0, n = childCount(); i < n; ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            if (const auto *box = qobject_cast<const QGroupBox *>(widget()))
                return QString(box->title()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }

private:
    QList<QWidget *> others() const {
        QList<QWidget *> out;
        for (QObject *o : widget()->children())
            if (auto *w = qobject_cast<QWidget *>(o); w && !w->isWindow() &&
                                                      !qobject_cast<ColourPanel *>(w) &&
                                                      !qobject_cast<QFocusFrame *>(w))
                out << w;
        return out;
    }
    QList<int> bands() const {
        QList<int> out;
        for (QObject *o : widget()->children())
            if (auto *p = qobject_cast<ColourPanel *>(o); p && !out.contains(p->band()))
                out << p->band();
        return out;
    }

    mutable QHash<int, QAccessible::Id> m_columns;
};

// A colour panel: a radio button of its column, named by its own name only (not after the grid
// around it, which Qt would give it as its label), checked when chosen.
class ColourRadio final : public QAccessibleWidget {
public:
    explicit ColourRadio(ColourPanel *panel) : QAccessibleWidget(panel, QAccessible::RadioButton) {}

    QAccessibleInterface *parent() const override {
        auto *grid = dynamic_cast<ColourGrid *>(
            QAccessible::queryAccessibleInterface(widget()->parentWidget()));
        return grid ? grid->column(panel()->band()) : QAccessibleWidget::parent();
    }
    // Its place in the column ("5 / 10"). Qt 6.4 passes no group position or member-of
    // relation to AT-SPI, so a reader hears the place as the description, with the colour and
    // on where-am-I.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Description)
            return QAccessibleWidget::text(t);
        QAccessibleInterface *column = parent();
        const int index = column ? column->indexOfChild(this) : -1;
        return index < 0 ? QString()
                         : QStringLiteral("%1 / %2").arg(index + 1).arg(column->childCount());
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = panel()->isChecked();
        return s;
    }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto all = QAccessibleWidget::relations(match);
        all.removeIf([](const auto &r) { return r.second & QAccessible::Label; });
        return all;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override {
        if (name == pressAction())
            panel()->click();
    }

private:
    ColourPanel *panel() const { return static_cast<ColourPanel *>(widget()); }
};

QAccessibleInterface *interfaceFor(const QString &, QObject *object) {
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (const QVariant role = object->property(kRoleProperty); role.isValid()) {
        const auto r = static_cast<QAccessible::Role>(role.toInt());
        return r == QAccessible::Window ? qtfix::frameFor(widget)
                                        : new QAccessibleWidget(widget, r);
    }
    if (const QVariant role = object->property(kPlainProperty); role.isValid())
        return new PlainPart(widget, static_cast<QAccessible::Role>(role.toInt()));
    if (object->property(kColumnsProperty).isValid())
        return new ColourGrid(widget);
    if (auto *panel = qobject_cast<ColourPanel *>(object))
        return new ColourRadio(panel);
    return qtfix::interfaceFor(object);
}

// Qt keeps the first interface made for a widget: one made before the property was set (when an
// early event asked for it) is dropped, so that the next question gets ours.
void forgetInterface(QWidget *widget) {
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        qtfix::ignoreLateAltPresses();
        return true;
    }();
    Q_UNUSED(installed);
}

void setAccessibleRole(QWidget *widget, QAccessible::Role role) {
    widget->setProperty(kRoleProperty, static_cast<int>(role));
    forgetInterface(widget);
}

void withoutGroupName(QWidget *widget, QAccessible::Role role) {
    widget->setProperty(kPlainProperty, static_cast<int>(role));
    forgetInterface(widget);
}

void readAsColumns(QWidget *grid) {
    grid->setProperty(kColumnsProperty, true);
    forgetInterface(grid);
}

Announcer::Announcer(QWidget *window) : QWidget(window) {
    qtfix::prepareAnnouncer(this);
    // Told, a text is taken back after a while: a reader walking the window finds no old
    // announcement.
    m_retire = new QTimer(this);
    m_retire->setSingleShot(true);
    m_retire->setInterval(3000);
    connect(m_retire, &QTimer::timeout, this, [this] { qtfix::announce(this, {}); });
}

void Announcer::announce(const QString &text) {
    if (text.isEmpty())
        return;
    qtfix::announce(this, text);
    m_retire->start();
}

void Announcer::clear() {
    m_retire->stop();
    qtfix::announce(this, {});
}

Announcements::Announcements(QWidget *window)
    : QObject(window), m_announcer(new Announcer(window)), m_settle(new QTimer(this)) {
    m_settle->setObjectName(QStringLiteral("settleTimer"));
    m_settle->setSingleShot(true);
    connect(m_settle, &QTimer::timeout, this, &Announcements::flush);
    // A reader confirms a colour chosen by Space ("selected"), not one chosen by Enter: that one
    // is confirmed here.
    for (ColourPanel *panel : window->findChildren<ColourPanel *>()) {
        panel->installEventFilter(this);
        connect(panel, &ColourPanel::clicked, this, [this, panel] {
            if (std::exchange(m_entered, nullptr) == panel)
                now(panel->accessibleName() + QLatin1Char(' ') + QString::fromUtf8(kChosenText));
        });
    }
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        if (combo->isEditable())
            continue;
        // A choice made in the open list is read by the reader as the list closes; only a step
        // of the closed list is told here.
        combo->view()->window()->installEventFilter(this);
        m_lists.insert(combo->view()->window(), combo);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] {
            if (combo->hasFocus() && !combo->view()->isVisible() && m_closing != combo) {
                m_choice = combo->currentText();
                m_settle->start(kStepMs);
            }
        });
    }
}

bool Announcements::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            m_entered = qobject_cast<ColourPanel *>(watched);
        return false;
    }
    if (event->type() == QEvent::Hide && m_lists.contains(watched)) {
        m_closing = m_lists.value(watched);
        QTimer::singleShot(0, this, [this] { m_closing = nullptr; });
    }
    return false;
}

void Announcements::readingChanged(const QString &spoken) {
    m_reading = spoken;
    // A step's line waits for the reading it brings, but no longer than the step's own wait.
    if (m_choice.isEmpty())
        m_settle->start(kSettleMs);
}

void Announcements::now(const QString &text) {
    m_settle->stop();
    m_choice.clear();
    m_announcer->announce(text);
    emit told(text);
}

void Announcements::forget(const QString &reading) {
    m_settle->stop();
    m_choice.clear();
    m_reading = m_told = reading;
    m_announcer->clear();
}

void Announcements::flush() {
    QStringList line;
    const QString choice = std::exchange(m_choice, {});
    const bool news = m_reading != m_told;
    // A reading that starts with the choice ("E48, en çok 2 direnç: …") says it already.
    if (!choice.isEmpty() &&
        !(news && (m_reading == choice || m_reading.startsWith(choice + QStringLiteral(", ")))))
        line << choice;
    if (news) {
        m_told = m_reading;
        if (!m_reading.isEmpty())
            line << m_reading;
    }
    if (!line.isEmpty()) {
        const QString text = line.join(QStringLiteral(", "));
        m_announcer->announce(text);
        emit told(text);
    }
}

ResultsWalk::ResultsWalk(QWidget *window, const QKeySequence &key,
                         std::function<QList<QWidget *>()> results)
    : QObject(window), m_resultsOfPage(std::move(results)) {
    connect(new QShortcut(key, window), &QShortcut::activated, this, &ResultsWalk::toggle);
    // A click elsewhere, a page switch or a dialog ends the walk where the focus went.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (m_results.isEmpty())
            return;
        if (!m_results.contains(now))
            end(false);
        else
            markFocus(now);
    });
}

void ResultsWalk::toggle() {
    if (m_results.isEmpty())
        enter();
    else
        end(true);
}

void ResultsWalk::enter() {
    const QList<QWidget *> results = m_resultsOfPage();
    if (results.isEmpty())
        return;
    m_returnTo = QApplication::focusWidget();
    m_results = results;
    // In the order they are read on screen: top to bottom, then left to right.
    const QWidget *window = m_results.first()->window();
    std::stable_sort(m_results.begin(), m_results.end(), [window](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapTo(window, QPoint()), pb = b->mapTo(window, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    m_policies.clear();
    for (QWidget *w : m_results) {
        m_policies << w->focusPolicy();
        // A label takes the focus only for the walk; a reader hears only what can take it.
        if (w->focusPolicy() == Qt::NoFocus)
            w->setFocusPolicy(Qt::ClickFocus);
        w->installEventFilter(this);
    }
    m_results.first()->setFocus(Qt::OtherFocusReason);
}

void ResultsWalk::step(int by) {
    const qsizetype count = m_results.size();
    const qsizetype at = m_results.indexOf(QApplication::focusWidget());
    m_results[(at + by + count) % count]->setFocus(Qt::OtherFocusReason);
}

// A label draws no focus mark of its own; a focus frame round it shows where the walk is.
void ResultsWalk::markFocus(QWidget *result) {
    if (!qobject_cast<QLabel *>(result)) {
        if (m_frame)
            m_frame->setWidget(nullptr);
        return;
    }
    if (!m_frame)
        m_frame = new QFocusFrame(result->window());
    m_frame->setWidget(result);
    m_frame->show();
}

void ResultsWalk::end(bool returnFocus) {
    if (m_frame)
        m_frame->setWidget(nullptr);
    const QList<QWidget *> results = std::exchange(m_results, {});
    for (qsizetype i = 0; i < results.size(); ++i) {
        results[i]->removeEventFilter(this);
        results[i]->setFocusPolicy(m_policies[i]);
    }
    if (returnFocus && m_returnTo)
        m_returnTo->setFocus(Qt::OtherFocusReason);
}

bool ResultsWalk::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress || !m_results.contains(watched))
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Down:
        step(1);
        return true;
    case Qt::Key_Backtab:
    case Qt::Key_Up:
        step(-1);
        return true;
    case Qt::Key_Escape:
        end(true);
        return true;
    default:
        return false;
    }
}

} // namespace widgets
