// SPDX-License-Identifier: GPL-3.0-or-later
// Random use of the whole window with a fixed seed: clicks on every colour panel, typing and
// pasting all sorts of text, tolerance and trimmer choices, page switches, context menus, the
// About window. After every few actions the timers tick and the invariants are checked against
// values worked out here, not by the program's own tables.
//   test_soak                 a short run, part of the suite
//   test_soak --actions N     N actions (a long soak), resident memory reported
#include "fixture.h"

#include "widgets/colour_panel.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QRandomGenerator>
#include <QTimer>
#include <cmath>

namespace {

// The 400 of a short run give 50 rounds of checks, one after every eighth action. main() may
// change it before the test starts.
int g_actions = 400;
QStringList g_messages;

// Warnings and worse are kept for randomUse, which fails if there are any. Debug and info texts
// are printed instead, so the closing report made with qInfo is not taken for a failure.
void recordMessage(QtMsgType type, const QMessageLogContext &, const QString &msg) {
    if (type == QtDebugMsg || type == QtInfoMsg)
        fprintf(stderr, "%s\n", qPrintable(msg));
    else
        g_messages << msg;
}

qint64 residentKiB() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The second field of statm is the resident size in pages, taken here as 4 KiB each: 1200
    // pages give 4800. Without /proc the result is -1, which only shows in the report.
    return f.readAll().split(' ').value(1).toLongLong() * 4;
}

// A decimal text with a comma, read without the program's own reader.
double parseComma(QString t) {
    bool ok = false;
    const double v = t.replace(',', '.').toDouble(&ok);
    // NaN makes the comparison in checkResistor false, so a shown value that is no number fails
    // there and cannot pass as 0.
    return ok ? v : std::nan("");
}

} // namespace

// One window lives through the whole run, so each action meets whatever state the earlier ones
// left. randomUse() calls act() in a loop and stops at intervals to tick the timers and run the
// checks.
class Soak : public QObject {
    Q_OBJECT
    std::unique_ptr<Window> m;
    // A failure can be repeated because the draws come in the same order on each run. Adding or
    // removing a single draw in act() or randomText() changes all the actions after it.
    QRandomGenerator rng{20261215};
    QList<widgets::ColourPanel *> panels;

    QString randomText() {
        static const QString alphabet = QStringLiteral("0123456789012345abcXYZ ,.-+٤٧４ıŞ€\t");
        // About one text in twenty is 2000 to 4999 characters long, the rest 0 to 11, so empty
        // text comes up too. The alphabet mixes digits with signs, letters and digits of other
        // scripts, and a tab.
        const int length = rng.bounded(100) < 5 ? 2000 + rng.bounded(3000) : rng.bounded(12);
        QString s;
        for (int i = 0; i < length; ++i)
            s += alphabet[rng.bounded(alphabet.size())];
        return s;
    }
    // The list must not be empty, as there would be no index to draw.
    template <class T> T *pick(const QList<T *> &list) { return list[rng.bounded(list.size())]; }

    // Four of the twelve cases click a colour panel, so a third of all actions do; each other case
    // gets a twelfth.
    void act() {
        static const char *const finders[] = {"EditOhm", "ohm5"};
        static const char *const combos[] = {"ComboBox", "Comboboxx"};
        switch (rng.bounded(12)) {
        case 0:
        case 1:
        case 2:
        case 3:
            QTest::mouseClick(pick(panels), Qt::LeftButton);
            break;
        case 4:
            m->type(finders[rng.bounded(2)], randomText());
            break;
        case 5: {
            auto *e = m->get<QLineEdit>(finders[rng.bounded(2)]);
            QApplication::clipboard()->setText(randomText());
            // Half the pastes replace the whole text, the others go in at the cursor or over the
            // selection it has.
            if (rng.bounded(2))
                e->selectAll();
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            break;
        }
        case 6:
            QTest::keyClick(m->get(finders[rng.bounded(2)]),
                            rng.bounded(2) ? Qt::Key_Backspace : Qt::Key_Delete);
            break;
        case 7: {
            auto *c = m->get<QComboBox>(combos[rng.bounded(2)]);
            c->setCurrentIndex(rng.bounded(c->count()));
            break;
        }
        case 8:
            if (rng.bounded(2)) {
                auto *c = m->get<QComboBox>("ComboBox1");
                c->setCurrentIndex(rng.bounded(c->count()));
            } else {
                auto *c = m->get<QComboBox>("combobox2");
                // This list may be empty, and then there is no index to draw, so text is typed in
                // its place.
                if (rng.bounded(2) && c->count())
                    c->setCurrentIndex(rng.bounded(c->count()));
                else
                    c->setEditText(randomText());
            }
            break;
        case 9:
            m->showPage(rng.bounded(4));
            break;
        case 10: {
            const auto boxes = m->window().findChildren<QGroupBox *>();
            QWidget *target = pick(boxes);
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2),
                                target->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(target, &e);
            break;
        }
        case 11:
            if (rng.bounded(8) == 0) {
                static const char *const about[] = {"PNGButton1", "PNGButton2", "PNGButton3",
                                                    "PNGButton4"};
                // A modal dialog keeps click() from returning until it is closed. The closing is
                // therefore queued first and runs in the dialog's own event loop; queued after the
                // click, it would never be reached. About one action in 96 comes here.
                QTimer::singleShot(0, [] {
                    if (QWidget *w = QApplication::activeModalWidget())
                        w->close();
                });
                m->click(about[rng.bounded(4)]);
            } else {
                static const char *const clear[] = {"bsSkinButton1", "bsSkinButton2",
                                                    "bsSkinButton5"};
                m->click(clear[rng.bounded(3)]);
            }
            break;
        }
    }

    // The digit boxes joined and multiplied by the multiplier box must equal the ohm box: "4", "7"
    // and "100" make 47 x 100 = 4700. The lists of permitted texts are written out here so that a
    // mistake in the program's tables cannot hide itself.
    void checkResistor(QStringList digitEdits, const char *multiplierEdit, const char *ohmEdit) {
        static const QStringList digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        static const QStringList multipliers{"0,01", "0,1",   "1",      "10",     "100",
                                             "1000", "10000", "100000", "1000000"};
        QString number;
        bool complete = true;
        for (const QString &e : digitEdits) {
            const QString t = m->text(e.toLatin1().constData());
            QVERIFY2(t.isEmpty() || digits.contains(t), qPrintable(e + ": " + t));
            complete &= !t.isEmpty();
            number += t;
        }
        const QString mult = m->text(multiplierEdit);
        QVERIFY2(mult.isEmpty() || multipliers.contains(mult), qPrintable(mult));
        // With a band still unchosen there is no value to compare, but the boxes already filled
        // have been checked against the lists.
        if (!complete || mult.isEmpty())
            return;
        const double expected = number.toInt() * parseComma(mult);
        const double shown = parseComma(m->text(ohmEdit));
        // The allowance is a billionth of the value, but at least 1e-9, so that small values such
        // as 47 x 0,01 = 0,47 are not held to less than rounding allows.
        QVERIFY2(std::fabs(shown - expected) <= 1e-9 * std::max(1.0, expected),
                 qPrintable(number + " x " + mult + " shown as " + m->text(ohmEdit)));
    }

    void checkMarkers() {
        // The two controls of a pair must be both shown or both hidden; the second one's name is
        // reported when they differ.
        const char *const pairs[][2] = {{"Panel4", "plabel4"},
                                        {"Panel5", "bsSkinStdLabel108"},
                                        {"Panel6", "bsSkinStdLabel109"},
                                        {"Panel7", "bsSkinStdLabel110"},
                                        {"Panel46", "bsSkinStdLabel107"},
                                        {"Panel47", "bsSkinStdLabel111"},
                                        {"Panel48", "bsSkinStdLabel128"},
                                        {"Panel49", "bsSkinStdLabel129"},
                                        {"Panel89", "bsSkinStdLabel130"}};
        for (const auto &p : pairs)
            QVERIFY2(m->shown(p[0]) == m->shown(p[1]), p[1]);
    }

private slots:
    void initTestCase() { qInstallMessageHandler(recordMessage); }

    void randomUse() {
        m = std::make_unique<Window>();
        panels = m->window().findChildren<widgets::ColourPanel *>();
        // Must be changed along with the number of colour panels in the window, 115 in all.
        QCOMPARE(panels.size(), 38 + 48 + 29);
        const qint64 createdKiB = residentKiB();
        qint64 warmKiB = createdKiB; // once caches (glyphs, clipboard, completer) have filled
        QElapsedTimer clock;
        clock.start();
        for (int i = 1; i <= g_actions; ++i) {
            act();
            // Several actions pile up between ticks, so the checks also see input that arrived
            // faster than the timers handled it.
            if (i % 8)
                continue;
            m->tick();
            checkResistor({"edit1", "edit2"}, "edit3", "OEdit");
            checkResistor({"editt1", "Editt2", "Editt3"}, "Editt4", "OOedit");
            checkMarkers();
            QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join('\n')));
            if (i % 400 == 0)
                QApplication::processEvents();
            // Sampled at action 2000 of a long soak, or at action 400, the last, of the default
            // run. Growth after this point is what tells of a leak.
            if (i == std::min(g_actions, 2000))
                warmKiB = residentKiB();
        }
        // A few real ticks, so the timers themselves run too.
        QVERIFY(m->waitForTicks());
        checkResistor({"edit1", "edit2"}, "edit3", "OEdit");
        checkMarkers();
        qInfo("%d actions in %.1f s; resident memory %lld KiB after start-up, %lld KiB after "
              "%d actions, %lld KiB at the end",
              g_actions, clock.elapsed() / 1000.0, createdKiB, warmKiB, std::min(g_actions, 2000),
              residentKiB());
        QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join('\n')));
    }
};

int main(int argc, char *argv[]) {
    QStringList args;
    std::vector<char *> qtArgs;
    for (int i = 0; i < argc; ++i) {
        // The option and its number are kept from Qt Test, which would refuse an option it does
        // not know. The time limit has to be in the environment before qExec starts, and one
        // already set by the user is left alone.
        if (QByteArray(argv[i]) == "--actions" && i + 1 < argc) {
            g_actions = QByteArray(argv[++i]).toInt();
            // A long soak outlasts Qt Test's five-minute limit per test function.
            if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
                qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
        } else
            qtArgs.push_back(argv[i]);
    }
    // QApplication keeps references to the count and the array, so both are locals of main() that
    // outlive it.
    int qtArgc = static_cast<int>(qtArgs.size());
    QApplication app(qtArgc, qtArgs.data());
    Soak soak;
    return QTest::qExec(&soak, qtArgc, qtArgs.data());
}

#include "test_soak.moc"
