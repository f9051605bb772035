// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells assistive technology, asked in process as the accessibility bridge asks
// it (the offscreen platform has no bridge): the colour columns as radio groups, the pages by
// name, the settled announcements, and the effect of each fix for what this Qt version tells
// wrongly. The screen-reader test hears the same on the real stack.
#include "fixture.h"

#include "widgets/accessibility.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

namespace {

QAccessibleInterface *iface(QObject *o) { return QAccessible::queryAccessibleInterface(o); }

// The announcement objects of the window on show.
QList<QAccessibleInterface *> shownNotes(QWidget *window) {
    QList<QAccessibleInterface *> out, stack{iface(window)};
    while (!stack.isEmpty()) {
        QAccessibleInterface *i = stack.takeLast();
        if (!i)
            continue;
        if (i->role() == QAccessible::Notification && !i->state().invisible)
            out << i;
        for (int c = 0; c < i->childCount(); ++c)
            stack << i->child(c);
    }
    return out;
}

// What they say.
QStringList announced(QWidget *window) {
    QStringList out;
    for (QAccessibleInterface *note : shownNotes(window))
        out << note->text(QAccessible::Name);
    return out;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Window> m;

private slots:
    void init() { m = std::make_unique<Window>(); }
    void cleanup() { m.reset(); }

    // Each colour column is a radio group of its own, named by its caption, holding its
    // colours in order; a colour is labelled by nothing else and tells its place in the column,
    // so a reader gives the column once on entry and the place in it.
    void columnsAreRadioGroups_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("count");
        QTest::newRow("four bands, yellow of band 1") << "Panel16"
                                                      << "1.BANT" << 4 << 10;
        QTest::newRow("four bands, gold multiplier") << "Panel41"
                                                     << "3.BANT" << 1 << 9;
        QTest::newRow("four bands, colourless tolerance") << "Panel43"
                                                          << "4.BANT" << 8 << 9;
        QTest::newRow("five bands, blue of band 4") << "Panel82"
                                                    << "4.BANT" << 8 << 9;
        QTest::newRow("polyester, column under another") << "Panel261"
                                                         << "4.BANT" << 2 << 3;
        QTest::newRow("polyester, column above it") << "Panel259"
                                                    << "3.BANT" << 2 << 3;
    }
    void columnsAreRadioGroups() {
        QFETCH(QString, panel);
        QFETCH(QString, column);
        QFETCH(int, place);
        QFETCH(int, count);
        QAccessibleInterface *radio = iface(m->get(panel.toLatin1().constData()));
        QCOMPARE(radio->role(), QAccessible::RadioButton);
        QAccessibleInterface *group = radio->parent();
        QVERIFY(group);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), column);
        QCOMPARE(group->childCount(), count);
        QCOMPARE(group->indexOfChild(radio), place);
        QCOMPARE(group->child(place), radio);
        QVERIFY(radio->relations(QAccessible::Label).isEmpty());
        // Its place, counted from 1, as a reader says it.
        QCOMPARE(radio->text(QAccessible::Description),
                 QStringLiteral("%1 / %2").arg(place + 1).arg(count));
        // The column is a child of the grid it stands in.
        QAccessibleInterface *grid = group->parent();
        QCOMPARE(grid->object(), m->get(panel.toLatin1().constData())->parentWidget());
        QVERIFY(grid->indexOfChild(group) >= 0);
        QCOMPARE(grid->child(grid->indexOfChild(group)), group);
    }

    void chosenColourIsChecked() {
        QAccessibleInterface *yellow = iface(m->get("Panel16"));
        QVERIFY(yellow->state().checkable);
        QVERIFY(!yellow->state().checked);
        m->click("Panel16");
        QVERIFY(yellow->state().checked);
        m->click("bsSkinButton1");
        QVERIFY(!yellow->state().checked);
    }

    // A reader entering a page passes the page, named by its tab; the page stacks are layout
    // only, never a "layered pane" to be read.
    void pagesByName() {
        auto *tabs = m->get<QTabWidget>("bsSkinPageControl1");
        for (int i = 0; i < tabs->count(); ++i) {
            QAccessibleInterface *page = iface(tabs->widget(i));
            QCOMPARE(page->role(), QAccessible::Grouping);
            QCOMPARE(page->text(QAccessible::Name), tabs->tabText(i).trimmed());
        }
        for (QStackedWidget *stack : m->window().findChildren<QStackedWidget *>())
            QCOMPARE(iface(stack)->role(), QAccessible::Client);
    }

    // The trimmer page's fixed paragraph is the page's description and no loose label, which a
    // reader would read out on every entry to the page.
    void trimmerParagraphDescribesThePage() {
        QAccessibleInterface *paragraph = iface(m->get("bsSkinStdLabel134"));
        QCOMPARE(paragraph->role(), QAccessible::Paragraph);
        QVERIFY(paragraph->text(QAccessible::Name)
                    .startsWith("Trimer Kondansatörlerin boyutları oldukça küçülmüştür."));
        QCOMPARE(iface(m->get("bsSkinTabSheet7"))->text(QAccessible::Description),
                 paragraph->text(QAccessible::Name));
    }

    // A reading is told once it stops changing, once per change; a clearing by Temizle is told
    // at once, and no announcement stays behind.
    void announcementsSettle() {
        auto *settle = m->window().findChild<QTimer *>(QStringLiteral("settleTimer"));
        QVERIFY(settle);
        m->get("EditOhm")->setFocus();
        for (const char *digits : {"4", "47", "475", "4750"}) {
            m->get<QLineEdit>("EditOhm")->setText(QString::fromLatin1(digits));
            m->tick();
            QVERIFY(announced(&m->window()).isEmpty());
        }
        QVERIFY(settle->isActive());
        QCOMPARE(settle->interval(), widgets::Announcements::kSettleMs);
        // Four bands cannot carry 4750: what they show is told as not the value typed.
        QTRY_COMPARE(announced(&m->window()),
                     QStringList{"4750: 4 bantla Sarı, Mor, Kırmızı: 4,7 kΩ"});
        m->tick(); // nothing new: nothing told again
        QVERIFY(!settle->isActive());
        m->click("bsSkinButton1");
        QCOMPARE(announced(&m->window()), QStringList{"Sayfa temizlendi"});
        m->tick();
        QTRY_VERIFY_WITH_TIMEOUT(announced(&m->window()).isEmpty(), 5000);
    }

    // A step of a closed drop-down list is one line with the reading it brings.
    void dropDownStepIsOneLine() {
        m->clickAll({"Panel16", "Panel29", "Panel34"});
        m->tick();
        QTRY_COMPARE(announced(&m->window()), QStringList{"4,7 kΩ"});
        auto *combo = m->get<QComboBox>("ComboBox");
        QApplication::setActiveWindow(&m->window());
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        m->tick();
        QTRY_COMPARE(announced(&m->window()),
                     QStringList{"A = ± % 0,05 Tolerans, 4,7 kΩ, ± %0,05"});
    }

    // A new trimmer type resets the colour: the line says the new colour with the new reading.
    void trimmerTypeStepSaysTheColour() {
        m->showPage(3);
        m->tick();
        QVERIFY(announced(&m->window()).isEmpty());
        auto *type = m->get<QComboBox>("ComboBox1");
        QApplication::setActiveWindow(&m->window());
        type->setFocus();
        QTest::keyClick(type, Qt::Key_Down);
        m->tick();
        QTRY_COMPARE(announced(&m->window()),
                     QStringList{"Minyatür Seramik Trimer, Mavi, 1,5..5 pf, 100 Vdc"});
    }

    // A reader confirms a colour chosen by Space itself, but not one chosen by Enter.
    void enterIsConfirmed() {
        QApplication::setActiveWindow(&m->window());
        QWidget *yellow = m->get("Panel16");
        yellow->setFocus();
        QTest::keyClick(yellow, Qt::Key_Return);
        QCOMPARE(announced(&m->window()), QStringList{"1. bant: Sarı seçildi"});
        QTest::keyClick(yellow, Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(m->get<QAbstractButton>("Panel17")->isChecked());
        QCOMPARE(announced(&m->window()), QStringList{"1. bant: Sarı seçildi"});
    }

    // A page switch by the keys lands on the page's first control in its Tab order.
    void pageSwitchLandsOnTheFirstControl() {
        QApplication::setActiveWindow(&m->window());
        auto *tabs = m->get<QTabWidget>("bsSkinPageControl1");
        tabs->tabBar()->setFocus();
        const QStringList firsts{"Panel56", "Panel237", "ComboBox1", "Panel12"};
        for (const QString &first : firsts) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), first);
        }
    }

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Qt 6.4 reports each character of a line edit as an empty attribute run; Orca reads only
    // up to the last run's end. The text is one run.
    void lineEditTextIsOneRun() {
        auto *edit = m->get<QLineEdit>("EditOhm");
        edit->setText(QStringLiteral("4700"));
        QAccessibleTextInterface *text = iface(edit)->textInterface();
        QVERIFY(text);
        for (int offset : {0, 2, 3}) {
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, 4);
        }
    }

    // Qt 6.4 gives a closed drop-down list's text only as its name; Orca looks for its value
    // and text.
    void closedListTellsItsText() {
        m->choose("ComboBox", QStringLiteral("J = ± % 5  Tolerans"));
        QAccessibleInterface *combo = iface(m->get("ComboBox"));
        QCOMPARE(combo->text(QAccessible::Value), QStringLiteral("J = ± % 5  Tolerans"));
        QAccessibleTextInterface *text = combo->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("J = ± % 5  Tolerans"));
    }

    // Qt 6.4's tabs report no selected state: the page on display is the selected tab.
    void currentTabIsSelected() {
        QTabBar *bar = m->get<QTabWidget>("bsSkinPageControl1")->tabBar();
        m->showPage(2);
        QAccessibleInterface *row = iface(bar);
        QCOMPARE(row->childCount(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(row->child(i)->role(), QAccessible::PageTab);
            QCOMPARE(row->child(i)->state().selected, i == 2);
        }
    }

    // Qt 6.4 tells the bridge of a focus change before its widgets know it, and the bridge asks
    // the frame then whether it is active: the frame must already answer as the window system
    // does, or the reader is told the window was activated as it loses the focus.
    void frameActiveAsTheWindowSystemSays() {
        QWidget &window = m->window();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QAccessibleInterface *frame = iface(&window);
        QCOMPARE(frame->role(), QAccessible::Window);
        QVERIFY(frame->state().active);
        struct Asker : QObject {
            QAccessibleInterface *frame;
            QList<bool> answers;
            bool eventFilter(QObject *, QEvent *e) override {
                if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
                    answers << frame->state().active;
                return false;
            }
        } asker;
        asker.frame = frame;
        window.windowHandle()->installEventFilter(&asker);
        QWidget other;
        other.setGeometry(0, 0, 50, 50);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(asker.answers, (QList<bool>{false, true}));
    }
#endif

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Before Qt 6.8 an announcement is a notification that shows; in a status bar, so that
    // Orca speaks it without its role word.
    void announcementIsANotificationInAStatusBar() {
        m->clickAll({"Panel16", "Panel29", "Panel34"});
        m->tick();
        QTRY_COMPARE(announced(&m->window()), QStringList{"4,7 kΩ"});
        QAccessibleInterface *note = shownNotes(&m->window()).value(0);
        QVERIFY(note);
        QCOMPARE(note->parent()->role(), QAccessible::StatusBar);
        QCOMPARE(static_cast<QWidget *>(note->object())->size(), QSize(0, 0));
    }
#endif
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
