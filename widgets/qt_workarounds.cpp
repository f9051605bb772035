// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_workarounds.h"

#include "accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QWindow>
#include <utility>

namespace widgets::qtfix {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// Seen on Qt 6.4. A line edit whose text reads whole. Qt's own interface reports every character as
// a text attribute run of its own, empty (start == end); Orca 43 joins the runs it gets and reads
// the text up to the last run's end, so "4,7" was heard as "4,". Here the one run is the whole
// text. The rest is what Qt's interface does, through QLineEdit's public API.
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
#endif

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// Seen on Qt 6.4; Qt 6.5 brings the selection interface Orca looks for. A closed, non-editable
// combo box that tells its current text as its value. Qt 6.4 offers the text only as the name,
// which Orca 43 does not read as a combo box's value: it looks for the chosen item through a
// selection interface, which Qt 6.4 lacks, and then for the box's own text.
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

    // Qt looks for the caption among the box's siblings only; a box inside a field of several
    // controls ("Değerler": the series and the stock list) has its caption beside the field.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto all = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Label))
            return all;
        for (QLabel *label : combo()->window()->findChildren<QLabel *>()) {
            if (label->buddy() != combo() || label->parentWidget() == combo()->parentWidget())
                continue;
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label))
                all.append({iface, QAccessible::Label});
        }
        return all;
    }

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
#endif

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// Seen on Qt 6.4. One tab of a tab row, the current one selected. Qt 6.4's own tabs report no
// selected state at all, so a screen reader never hears which page is on display.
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
#endif

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// Seen on Qt 6.4. A window's focus changes reach the accessibility bridge before the widgets
// learn of them: the bridge, asked then whether a window is active, hears the old answer and
// reports it activated as it loses the focus (and deactivated as it gains it), in the same
// millisecond as the right report. Orca then returns to the window the user left, or, after a
// dialog over the window closes, finds no active window and follows the focus nowhere. The
// window system's answer, which Qt has already updated, is the right one: the window that has
// the focus (not QWindow::isActive(), which a window with a dialog open over it shares). Every
// top-level window reads it: frames, dialogs and message boxes alike.
bool windowActive(const QWidget *window) {
    const QWindow *handle = window->windowHandle();
    return handle && QGuiApplication::focusWindow() == handle;
}

class ActiveFrame final : public QAccessibleWidget {
public:
    ActiveFrame(QWidget *window, QAccessible::Role role) : QAccessibleWidget(window, role) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.active = windowActive(widget());
        return s;
    }
};

// A message box as Qt reads it (its title, else its text, as the name; the text as the value),
// active as the window system says.
class ActiveMessageBox final : public QAccessibleWidget {
public:
    explicit ActiveMessageBox(QMessageBox *box)
        : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            const QString title = QAccessibleWidget::text(t);
            return title.isEmpty() ? box()->text() : title;
        }
        case QAccessible::Value:
            return box()->text();
        case QAccessible::Help:
            return box()->informativeText();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.active = windowActive(widget());
        return s;
    }

private:
    QMessageBox *box() const { return static_cast<QMessageBox *>(widget()); }
};
#endif

} // namespace

QAccessibleInterface *interfaceFor(QObject *object) {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // By class, not by isWindow(): an interface is kept for the widget's life, and a widget made
    // without a parent (a caption before its layout has a window) is a window only for a while.
    // Popups (menus, drop-down lists, tool tips) keep Qt's own: they are never active windows.
    if (auto *box = qobject_cast<QMessageBox *>(object))
        return new ActiveMessageBox(box);
    if (auto *dialog = qobject_cast<QDialog *>(object))
        return new ActiveFrame(dialog, QAccessible::Dialog);
    if (auto *window = qobject_cast<QMainWindow *>(object))
        return new ActiveFrame(window, QAccessible::Window);
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        return new WholeLineEdit(edit);
    if (auto *combo = qobject_cast<QComboBox *>(object); combo && !combo->isEditable())
        return new ClosedCombo(combo);
    if (auto *bar = qobject_cast<QTabBar *>(object))
        return new TabRow(bar);
#else
    Q_UNUSED(object);
#endif
    return nullptr;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
namespace {
// Seen on Qt 6.4. With the screen-reader bridge on, Qt holds back each key event until the AT-SPI
// registry has seen it, then posts a copy, and a posted key press goes through the shortcuts
// again. After an Alt+letter chord typed fast, the copy of the Alt press can come after the
// letter has done its work: it arms the menu bar's Alt key once more, and the real Alt release
// then leaves the focus in the menu bar. The copy has no time stamp, which a key from the
// keyboard always has; its second pass through the shortcuts is dropped.
class LateAltFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        return (key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta) && key->timestamp() == 0;
    }
};
} // namespace
#endif

void ignoreLateAltPresses() {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new LateAltFilter(app));
#endif
}

QAccessibleInterface *frameFor(QWidget *window) {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    return new ActiveFrame(window, QAccessible::Window);
#else
    return new QAccessibleWidget(window, QAccessible::Window);
#endif
}

// Before Qt 6.8 there is no announcement event on Linux, and the name and description changes Qt
// sends carry no text that Orca 43 can speak; what Orca does speak is a notification that shows.
// So the announcer is an empty, zero-sized notification that shows once per announcement. Orca
// names the role of a notification ("notification 4,7 kΩ") unless it stands in a status bar: the
// notification stands in one, as empty and zero-sized as itself.
void prepareAnnouncer(QWidget *announcer) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    auto *bar = new QWidget(announcer->parentWidget());
    setAccessibleRole(bar, QAccessible::StatusBar);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar->setGeometry(0, 0, 0, 0);
    announcer->setParent(bar);
    setAccessibleRole(announcer, QAccessible::Notification);
#endif
    announcer->setFocusPolicy(Qt::NoFocus);
    announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
    announcer->setGeometry(0, 0, 0, 0);
    announcer->hide();
}

void announce(QWidget *announcer, const QString &text) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Hidden and shown again, so that the same text after another one is heard too; emptied,
    // it leaves no old text in the tree.
    announcer->hide();
    announcer->setAccessibleName(text);
    if (!text.isEmpty())
        announcer->show();
#else
    if (!text.isEmpty()) {
        QAccessibleAnnouncementEvent event(announcer, text);
        QAccessible::updateAccessibility(&event);
    }
#endif
}

} // namespace widgets::qtfix
