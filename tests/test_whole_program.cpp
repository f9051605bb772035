// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a whole: one reading end to end, what showing a page or asking for a context
// menu empties, the About window from every page, and an idle window that draws nothing.
#include "fixture.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QTimer>

namespace {

// Counts paint events anywhere in the application while it lives.
class PaintCounter : public QObject {
public:
    // A filter on the application object sees the events of every widget, so counting begins at
    // construction and needs no list of widgets.
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        // The comparison adds 1 for a paint event and 0 for others. Returning false passes the
        // event on, so counting doesn't stop the painting itself.
        count += e->type() == QEvent::Paint;
        return false;
    }
};

// Object names whose texts snapshot() collects, covering finder inputs as well as results from the
// pages. A field missing here can change without aboutFromEveryPage noticing.
const char *const kWatched[] = {"EditOhm",      "ComboBox",
                                "edit1",        "OEdit",
                                "KEdit",        "ToEdit",
                                "label1",       "ohm5",
                                "Comboboxx",    "editt1",
                                "OOedit",       "KKEdit",
                                "TOOedit",      "bsSkinStdLabel43",
                                "bsskinedit26", "pFedit",
                                "ufEdit",       "bsskinedit32",
                                "Label111",     "ComboBox1",
                                "combobox2",    "pf",
                                "deger"};

} // namespace

class WholeProgram : public QObject {
    Q_OBJECT
    std::unique_ptr<Window> m;

    // A reading on every page without showing any of them, so no page event runs.
    void readEverywhere() {
        // Typing and choosing only set the inputs; the tick at the end brings the results that the
        // checks below look for.
        m->type("EditOhm", QStringLiteral("4700"));
        m->choose("ComboBox", QStringLiteral("J = ± % 5  Tolerans"));
        m->type("ohm5", QStringLiteral("47000"));
        m->choose("Comboboxx", QStringLiteral("F = ± % 1  Tolerans"));
        // The first three clicks are the ones timersRunOnTheirOwn uses to get 47000 in pFedit.
        m->clickAll({"Panel241", "Panel254", "Panel257", "Panel262", "Panel264"});
        m->choose("ComboBox1", QStringLiteral("Yüzey Temaslı Seramik Kondansatör (4mm)"));
        m->choose("combobox2", QStringLiteral("Siyah(2)"));
        m->tick();
        // A failed QVERIFY returns from this helper only. The test is marked as failed, but its
        // caller carries on with the next statement.
        QVERIFY(!m->text("OEdit").isEmpty() && !m->text("OOedit").isEmpty() &&
                !m->text("pFedit").isEmpty() && !m->text("pf").isEmpty());
    }
    bool fourBandRead() const {
        return m->text("OEdit") == "4700" && m->shown("Panel4") && m->text("label4") == "Altın";
    }
    // Not simply the negation of fourBandRead(): a page that is only half emptied fails both, so
    // either answer a test asks for is a strict one.
    bool fourBandEmpty() const {
        return m->text("OEdit").isEmpty() && m->text("edit1").isEmpty() &&
               m->text("ToEdit").isEmpty() && m->text("label1").isEmpty() && !m->shown("Panel4") &&
               !m->shown("Panel7");
    }
    bool fiveBandRead() const {
        return m->text("OOedit") == "47000" && m->shown("Panel89") &&
               m->text("TOOedit") == "F = ± % 1  Tolerans";
    }
    bool fiveBandEmpty() const {
        return m->text("OOedit").isEmpty() && m->text("editt1").isEmpty() &&
               m->text("TOOedit").isEmpty() && m->text("bsSkinStdLabel46").isEmpty() &&
               !m->shown("Panel46") && !m->shown("Panel89");
    }
    bool polyesterRead() const {
        return m->text("pFedit") == "47000" && m->text("bsSkinEdit33") == "250 V";
    }
    // Panel230 is checked by its fill colour, not by being hidden: an emptied page must have it
    // back at 0xE4E1E8.
    bool polyesterEmpty() const {
        return m->text("pFedit").isEmpty() && m->text("bsskinedit26").isEmpty() &&
               m->text("bsSkinEdit33").isEmpty() && m->text("Label111").isEmpty() &&
               m->fill("Panel230") == rgb(0xE4E1E8);
    }
    QStringList snapshot() const {
        QStringList out;
        for (const char *n : kWatched)
            out << m->text(n);
        return out;
    }

private slots:
    // Qt Test runs this before every test function and every data row, so each starts with a new
    // window and no reading leaks from one row to the next.
    void init() { m = std::make_unique<Window>(); }
    void cleanup() { m.reset(); }

    void oneReadingEndToEnd() {
        m->click("Panel16");
        QVERIFY(m->shown("Panel4"));
        QCOMPARE(m->fill("Panel4"), rgb(0xFFFF00));
        QCOMPARE(m->text("edit1"), QStringLiteral("4"));
        QCOMPARE(m->text("label1"), QStringLiteral("Sarı"));
        // The marker label arrives with a timer, so this waits, while the bar, its colour and its
        // digit above must be there as soon as the click returns.
        QTRY_VERIFY(m->shown("plabel4"));
        m->clickAll({"Panel29", "Panel34"});
        QCOMPARE(m->text("edit2"), QStringLiteral("7"));
        QCOMPARE(m->text("edit3"), QStringLiteral("100"));
        // Digits 4 and 7 with multiplier 100 give 47 × 100 = 4700.
        QTRY_COMPARE(m->text("OEdit"), QStringLiteral("4700"));
        // 4700 divided by 10^3, 10^6 and 10^9, then multiplied by 10^3, 10^6, 10^9 and 10^12, in
        // the order of the fields read below. Fractions use a decimal comma and no value may turn
        // to exponent form.
        const QStringList expected{"4,7",        "0,0047",        "0,0000047",       "4700000",
                                   "4700000000", "4700000000000", "4700000000000000"};
        QStringList shown;
        for (const char *n : {"KEdit", "MEdit", "GEdit", "MeEdit", "MiEdit", "Nedit", "PEdit"})
            shown << m->text(n);
        QCOMPARE(shown, expected);
        m->click("Panel39");
        QCOMPARE(m->text("ToEdit"), QStringLiteral("J = ± % 5  Tolerans"));
        QTRY_VERIFY(m->shown("bsSkinStdLabel110"));
    }

    // The real timers, not the test's ticks, bring every page's results, each within its
    // interval, and the band numbers follow the bars.
    void timersRunOnTheirOwn() {
        m->type("EditOhm", QStringLiteral("4700"));
        m->type("ohm5", QStringLiteral("47000"));
        m->clickAll({"Panel241", "Panel254", "Panel257"});
        m->choose("ComboBox1", QStringLiteral("Minyatür Seramik Trimer"));
        // The wait keeps the event loop running, which lets the window's timers fire. All four
        // texts must match together within one second.
        QTRY_COMPARE_WITH_TIMEOUT(m->texts({"OEdit", "OOedit", "pFedit", "pf"}),
                                  (QStringList{"4700", "47000", "47000", "1,5..5 pf"}), 1000);
        QVERIFY(m->shown("plabel4") && m->shown("bsSkinStdLabel107"));
    }

    // An action is a verb, a space and an argument. Each flag says whether that page's reading
    // must survive the action; false means it must be fully empty.
    void pageEvents_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("fourKept");
        QTest::addColumn<bool>("fiveKept");
        QTest::addColumn<bool>("polyesterKept");
        QTest::newRow("five-band page shown") << "show 1" << false << true << false;
        QTest::newRow("polyester page shown") << "show 2" << false << false << true;
        QTest::newRow("trimmer page shown") << "show 3" << true << true << true;
        // Page 3 comes first so that page 0 is really shown again. The row above proves that page
        // 3 empties nothing, so the losses here come from page 0.
        QTest::newRow("four-band page shown again") << "show 3,0" << true << false << false;
        // The menu rows are not symmetrical: asking on the five-band or polyester page empties the
        // four-band reading and keeps the page's own.
        QTest::newRow("context menu on the five-band page")
            << "menu bsSkinGroupBox5" << false << true << true;
        QTest::newRow("context menu on the polyester page")
            << "menu bsSkinGroupBox15" << false << true << true;
        QTest::newRow("context menu on the four-band page")
            << "menu bsSkinGroupBox2" << true << true << true;
        QTest::newRow("window closed") << "close" << false << false << false;
    }
    void pageEvents() {
        QFETCH(QString, action);
        QFETCH(bool, fourKept);
        QFETCH(bool, fiveKept);
        QFETCH(bool, polyesterKept);
        readEverywhere();
        // "show 3,0" splits into "show" and "3,0"; "close" has no space and leaves the argument
        // empty.
        const QString verb = action.section(' ', 0, 0), arg = action.section(' ', 1);
        if (verb == "show") {
            for (const QString &page : arg.split(','))
                m->showPage(page.toInt());
        } else if (verb == "menu") {
            QWidget *target = m->get(arg.toLatin1().constData());
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    target->mapToGlobal(QPoint(5, 5)));
            // sendEvent delivers at once and doesn't take ownership, so the event can live on the
            // stack and its effects are complete on return.
            QApplication::sendEvent(target, &event);
            QVERIFY(!QApplication::activePopupWidget());
        } else {
            m->window().close();
        }
        // Checked before any tick, so the action itself must do the emptying, not a later timer.
        QVERIFY(fourKept ? fourBandRead() : fourBandEmpty());
        QVERIFY(fiveKept ? fiveBandRead() : fiveBandEmpty());
        QVERIFY(polyesterKept ? polyesterRead() : polyesterEmpty());
        // Finders keep their input; the trimmer page is never emptied.
        QCOMPARE(m->text("EditOhm"), QStringLiteral("4700"));
        QCOMPARE(m->text("ComboBox"), QStringLiteral("J = ± % 5  Tolerans"));
        QCOMPARE(m->text("ohm5"), QStringLiteral("47000"));
        QCOMPARE(m->text("Comboboxx"), QStringLiteral("F = ± % 1  Tolerans"));
        QCOMPARE(m->text("pf"), QStringLiteral("7..50 pf"));
        // Emptied pages stay empty across later ticks, and their markers follow.
        m->tick();
        // The finder inputs are still filled at this point, so a tick that recomputed from them
        // regardless would bring an emptied reading back and fail here.
        QVERIFY(fourKept ? fourBandRead() : fourBandEmpty());
        QVERIFY(fiveKept ? fiveBandRead() : fiveBandEmpty());
        QCOMPARE(m->shown("plabel4"), fourKept);
        QCOMPARE(m->shown("bsSkinStdLabel130"), fiveKept);
    }

    void finderRefillsAfterSwitch() {
        m->showPage(1);
        m->type("ohm5", QStringLiteral("470"));
        m->showPage(2);
        m->showPage(1);
        QVERIFY(fiveBandEmpty());
        // The finder still holds 470 after the page switches, and typing adds to it: 470 followed
        // by 0 reads 4700.
        m->type("ohm5", QStringLiteral("0"));
        m->tick();
        QCOMPARE(m->text("OOedit"), QStringLiteral("4700"));
    }

    void aboutFromEveryPage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::newRow("four-band") << 0 << "PNGButton1";
        QTest::newRow("five-band") << 1 << "PNGButton2";
        QTest::newRow("polyester") << 2 << "PNGButton3";
        QTest::newRow("trimmer") << 3 << "PNGButton4";
    }
    void aboutFromEveryPage() {
        QFETCH(int, page);
        QFETCH(QString, button);
        // The page is shown before the readings are made, because showing a page can empty the
        // others and the snapshot would then hold blanks.
        m->showPage(page);
        readEverywhere();
        const QStringList before = snapshot();
        auto *about = m->get<QDialog>("Form2");
        bool sawAbout = false;
        // Its timers die with this test, so a failure cannot leave one writing through the
        // references of a finished test.
        QObject watchdog;
        // Must be queued before the click, which doesn't return while the modal dialog is open.
        // The zero timer fires inside the dialog's own event loop, records what is on screen and
        // closes it so that the click can return.
        QTimer::singleShot(0, &watchdog, [&] {
            sawAbout = QApplication::activeModalWidget() == about && about->isVisible();
            about->close();
        });
        // Never leave a modal window hanging the run.
        QTimer::singleShot(5000, &watchdog, [] {
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
        m->click(button.toLatin1().constData());
        QVERIFY(sawAbout);
        QVERIFY(about->isHidden());
        // One more tick before comparing, so a change that only shows at the next timer round is
        // caught too.
        m->tick();
        QCOMPARE(snapshot(), before);
    }

    void idleWindowDrawsNothing() {
        readEverywhere();
        m->clickAll({"Panel16", "Panel29", "Panel34", "Panel39"});
        // A focused text field repaints for its blinking cursor, which would be counted as drawing
        // by an idle window.
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        // Lets the paints caused by the clicks and the focus change finish before the counter
        // exists.
        QVERIFY(m->waitForTicks());
        PaintCounter paints;
        // The timers go on firing during this wait, so a zero count means that ticks with
        // unchanged results cause no repaint.
        QVERIFY(m->waitForTicks(3));
        QCOMPARE(paints.count, 0);
    }
};

QTEST_MAIN(WholeProgram)
#include "test_whole_program.moc"
