// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <algorithm>
#include <utility>

namespace widgets {

namespace {

constexpr char kRoleProperty[] = "vakroAccessibleRole";

constexpr char kPlainProperty[] = "vakroWithoutGroupName";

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

// A line edit whose text reads whole. Qt 6.4's own interface reports every character as a text
// attribute run of its own, empty (start == end); Orca 43 joins the runs it gets and reads the
// text up to the last run's end, so "4,7" was heard as "4,". Here the one run is the whole text.
// The rest is what Qt's interface does, through QLineEdit's public API.
class WholeLineEdit final : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit WholeLineEdit(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface && !edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value && !shown().isEmpty())
            return shown();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = edit()->isReadOnly();
        s.editable = !edit()->isReadOnly();
        s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        s.selectableText = true;
        return s;
    }

    // Text
    void selection(int index, int *start, int *end) const override {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = *start + static_cast<int>(edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                             int *end) const override {
        if (hidesText()) {
            *start = *end = -1;
            return {};
        }
        return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                            int *end) const override {
        if (hidesText()) {
            *start = *end = -1;
            return {};
        }
        return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                         int *end) const override {
        if (hidesText()) {
            *start = *end = -1;
            return {};
        }
        return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int offset) const override {
        const QString ch = text(offset, offset + 1);
        if (ch.isEmpty())
            return {};
        // Where the edit draws its text: its contents, aligned as it aligns them.
        QStyleOptionFrame option;
        option.initFrom(edit());
        QRect box = edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
        box = box.marginsRemoved(edit()->textMargins());
        const QFontMetrics fm(edit()->font());
        const int width = fm.horizontalAdvance(shown());
        int x = box.left();
        if (edit()->alignment() & Qt::AlignHCenter)
            x += (box.width() - width) / 2;
        else if (edit()->alignment() & Qt::AlignRight)
            x = box.right() - width;
        x += fm.horizontalAdvance(shown().left(offset));
        const QRect r(x, box.top() + (box.height() - fm.height()) / 2, fm.horizontalAdvance(ch),
                      fm.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { edit()->setCursorPosition(start); }
    QString attributes(int offset, int *start, int *end) const override {
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *start = *end = -1;
            return {};
        }
        *start = 0;
        *end = count;
        return {};
    }

    // EditableText
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override {
        QString t = edit()->text();
        t.replace(start, end - start, text);
        edit()->setText(t);
    }

private:
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }
    bool hidesText() const { return edit()->echoMode() != QLineEdit::Normal; }
    QString shown() const { return edit()->displayText(); }
};

// A closed, non-editable combo box that tells its current text as its value. Qt 6.4 offers the
// text only as the name, which Orca 43 does not read as a combo box's value: it looks for the
// chosen item through a selection interface, which Qt 6.4 lacks, and then for the box's own text.
// So this one has a text, the current one, read whole on focus and on where-am-I. The rest is
// what Qt's interface does: the drop-down list as its child, the actions to open and close it.
class ClosedCombo final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ClosedCombo(QComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return combo()->view() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override {
        return index == 0 && combo()->view()
                   ? QAccessible::queryAccessibleInterface(combo()->view())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child && combo()->view() && child->object() == combo()->view() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        // On Linux a combo box's name is its text; its caption labels it through a relation.
        if (t == QAccessible::Name || t == QAccessible::Value)
            return combo()->currentText();
        return QAccessibleWidget::text(t);
    }

    // Text: the current one, not editable, with no caret or selection of its own.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        return combo()->currentText().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(combo()->currentText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run over the whole text, so that Orca reads it whole (see WholeLineEdit).
    QString attributes(int offset, int *start, int *end) const override {
        const bool inside = offset >= 0 && offset <= characterCount();
        *start = inside ? 0 : -1;
        *end = inside ? characterCount() : -1;
        return {};
    }

    // Actions, of QAccessibleWidget's own interface.
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &name) override {
        if (name != showMenuAction() && name != pressAction())
            return;
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }
};

// One tab of a tab row, the current one selected. Qt 6.4's own tabs report no selected state at
// all, so a screen reader never hears which page is on display.
class Tab final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    Tab(QTabBar *bar, int index) : m_bar(bar), m_index(index) {}

    void *interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                 : nullptr;
    }
    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(m_bar.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return {};
        QString name = m_bar->tabText(m_index);
        return name.remove(QLatin1Char('&'));
    }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        if (!isValid())
            return {};
        QAccessible::State s = parent()->state();
        const bool current = m_index == m_bar->currentIndex();
        s.focused = current && m_bar->hasFocus();
        s.selectable = true;
        s.selected = current;
        s.invisible = !m_bar->isTabVisible(m_index);
        return s;
    }
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = m_bar->tabRect(m_index);
        return QRect(m_bar->mapToGlobal(r.topLeft()), r.size());
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override {
        if (isValid() && name == pressAction())
            m_bar->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

// A tab row whose tabs are the Tab above, named by the current tab as Qt names it. Its scroll
// buttons are left out: the row never scrolls.
class TabRow final : public QAccessibleWidget {
public:
    explicit TabRow(QTabBar *bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {
        // Qt tells the new current tab's selection; the tab left is told here, so that a
        // reader's cache does not keep it selected.
        m_left = QObject::connect(bar, &QTabBar::currentChanged, bar,
                                  [bar, last = bar->currentIndex()](int now) mutable {
                                      if (last >= 0 && last != now && last < bar->count()) {
                                          QAccessibleEvent event(bar, QAccessible::Selection);
                                          event.setChild(last);
                                          QAccessible::updateAccessibility(&event);
                                      }
                                      last = now;
                                  });
    }
    ~TabRow() override {
        QObject::disconnect(m_left);
        for (const QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return bar()->count(); }
    QAccessibleInterface *child(int index) const override {
        if (index < 0 || index >= bar()->count())
            return nullptr;
        if (const QAccessible::Id id = m_tabs.value(index))
            return QAccessible::accessibleInterface(id);
        auto *tab = new Tab(bar(), index);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        for (auto it = m_tabs.cbegin(); it != m_tabs.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        const int index = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && bar()->currentIndex() >= 0)
            return bar()->tabText(bar()->currentIndex()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }

private:
    QTabBar *bar() const { return static_cast<QTabBar *>(widget()); }
    mutable QHash<int, QAccessible::Id> m_tabs;
    QMetaObject::Connection m_left;
};

QAccessibleInterface *withOwnRole(const QString &, QObject *object) {
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (const QVariant role = object->property(kRoleProperty); role.isValid())
        return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    if (const QVariant role = object->property(kPlainProperty); role.isValid())
        return new PlainPart(widget, static_cast<QAccessible::Role>(role.toInt()));
    if (auto *edit = qobject_cast<QLineEdit *>(object); edit)
        return new WholeLineEdit(edit);
    if (auto *combo = qobject_cast<QComboBox *>(object); combo && !combo->isEditable())
        return new ClosedCombo(combo);
    if (auto *bar = qobject_cast<QTabBar *>(object))
        return new TabRow(bar);
    return nullptr;
}

void installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(withOwnRole);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

// Qt keeps the first interface made for a widget: one made before the property was set (when an
// early event asked for it) is dropped, so that the next question gets ours.
void forgetInterface(QWidget *widget) {
    if (QAccessible::isActive())
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void setAccessibleRole(QWidget *widget, QAccessible::Role role) {
    installFactory();
    widget->setProperty(kRoleProperty, static_cast<int>(role));
    forgetInterface(widget);
}

void withoutGroupName(QWidget *widget, QAccessible::Role role) {
    installFactory();
    widget->setProperty(kPlainProperty, static_cast<int>(role));
    forgetInterface(widget);
}

Announcer::Announcer(QWidget *window) : QWidget(window) {
    setAccessibleRole(this, QAccessible::Notification);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString &text) {
    if (text.isEmpty())
        return;
    // Hidden and shown again, so that the same text after another one is heard too.
    hide();
    setAccessibleName(text);
    show();
}

void announceChoices(QWidget *window) {
    // Its own announcer: the new reading that follows at once must not take its text away.
    auto *announcer = new Announcer(window);
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        if (combo->isEditable())
            continue;
        QObject::connect(combo, &QComboBox::currentIndexChanged, announcer, [combo, announcer] {
            if (combo->hasFocus() && !combo->view()->isVisible())
                announcer->announce(combo->currentText());
        });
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
