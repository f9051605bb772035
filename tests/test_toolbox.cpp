// SPDX-License-Identifier: GPL-3.0-or-later
// The tools window offscreen: its pages, what they show for what is typed, and what it keeps
// between runs.
// A Qt header before any of ours: moc 6.4 cannot parse libstdc++'s <concepts> unless Qt's
// headers have brought it in first.
#include <QtGlobal>

#include "toolbox/codes_page.h"
#include "toolbox/combination_model.h"
#include "toolbox/combinations_page.h"
#include "toolbox/divider_model.h"
#include "toolbox/divider_page.h"
#include "toolbox/label_page.h"
#include "toolbox/network_drawing.h"
#include "toolbox/parts_list_model.h"
#include "toolbox/parts_list_page.h"
#include "toolbox/tools_window.h"
#include "toolbox/value_source_box.h"

#include "codes/designer_values.h"
#include "widgets/accessibility.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// A stock file of our own: a few resistors, capacitors and inductors.
const QString kDrawers = QStringLiteral(VAKRO_PARTS_LISTS "/stock/drawers.txt");

const bool kOffscreenByDefault = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

// Nothing more is on its way to be said: no pause or typing timer running, no search under way.
bool settled(QWidget *window) {
    for (const QTimer *timer : window->findChildren<QTimer *>())
        if (timer->isSingleShot() && timer->isActive())
            return false;
    for (const QFutureWatcherBase *search : window->findChildren<QFutureWatcherBase *>())
        if (!search->isFinished())
            return false;
    return true;
}

template <class T = QWidget> T *only(QWidget *window, const char *name) {
    const auto found = window->findChildren<T *>(QString::fromLatin1(name));
    if (found.size() != 1)
        qFatal("%d controls named %s", int(found.size()), name);
    return found.first();
}

// Types each character as a key press, letters of other scripts included.
void type(QWidget *w, const QString &keys) {
    for (QChar c : keys) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

class TestToolbox : public QObject {
    Q_OBJECT

    std::unique_ptr<toolbox::ToolsWindow> m_window;

    // A fresh window, as it starts for its user; any warning while it is built fails the test,
    // but the offscreen platform's own about what it cannot do (size hints, raising a window).
    toolbox::ToolsWindow &open() {
        QTest::failOnWarning(
            QRegularExpression(QStringLiteral("^(?!This plugin does not support).*")));
        m_window = std::make_unique<toolbox::ToolsWindow>();
        m_window->show();
        (void)QTest::qWaitForWindowExposed(m_window.get(), 1000);
        return *m_window;
    }
    template <class T = QWidget> T *get(const char *name) { return only<T>(m_window.get(), name); }
    // Kodlar's readings, one a line.
    QString readingsShown() {
        return get<toolbox::CodesPage>("codesPage")->readings().join(QLatin1Char('\n'));
    }

private slots:
    void initTestCase() {
        toolbox::prepareApplication();
        widgets::installAccessibility();
    }
    void init() { QSettings().clear(); }
    void cleanup() { m_window.reset(); }

    // What the Kodlar page shows for a marking: its first reading, and the codes of that
    // reading the other way.
    void codesPage_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("marking");
        QTest::addColumn<QString>("firstReading");
        QTest::addColumn<QStringList>("codes"); // three digits, four digits, EIA-96, capacitor
        QTest::addColumn<QStringList>("bands"); // four bands, five bands
        const QString none = QString::fromUtf8("—");
        QTest::newRow("three digits read as a code before a value")
            << "Her biri"
            << "472"
            << "Direnç (SMD kodu): 4,7 kΩ · E3, E6, E12, E24, E192 serisi"
            << QStringList{"472", "4701", "yok; en yakın 4,75 kΩ: 66B", none}
            << QStringList{"Sarı Mor Kırmızı Altın", "Sarı Mor Siyah Kahverengi Kahverengi"};
        QTest::newRow("EIA-96") << "Direnç"
                                << "01C"
                                << "Direnç (EIA-96 kodu): 10 kΩ · E3, E6, "
                                   "E12, E24, E48, E96, E192 serisi"
                                << QStringList{"103", "1002", "01C", none}
                                << QStringList{"Kahverengi Siyah Turuncu Altın",
                                               "Kahverengi Siyah Siyah Kırmızı Kahverengi"};
        QTest::newRow("capacitor code with its tolerance letter")
            << "Kondansatör"
            << "104K"
            << "Kondansatör (kondansatör kodu): 100 nF ± %10 · E3, E6, E12, E24, E48, E96, E192 "
               "serisi"
            << QStringList{none, none, none, "104K"} << QStringList{"", ""};
        QTest::newRow("value beside a capacitor code of 2,2 µF")
            << "Her biri"
            << "2u2"
            << "Kondansatör (kondansatör kodu): 2,2 µF · E3, E6, E12, "
               "E24 serisi"
            << QStringList{none, none, none, "225"} << QStringList{"", ""};
        QTest::newRow("colours typed from the tolerance end")
            << "Direnç"
            << "altın kırmızı mor sarı"
            << "Direnç (renkler, öbür uçtan): 4,7 kΩ ± %5 — Sarı Mor Kırmızı Altın · E3, E6, "
               "E12, E24, E192 serisi"
            << QStringList{"472", "4701", "yok; en yakın 4,75 kΩ: 66B", none}
            << QStringList{"Sarı Mor Kırmızı Altın", "Sarı Mor Siyah Kahverengi Kahverengi"};
        QTest::newRow("colours typed by their initials, as labels print them")
            << "Direnç"
            << "sa mo ki al"
            << "Direnç (renkler): 4,7 kΩ ± %5 — Sarı Mor Kırmızı Altın · E3, E6, E12, E24, E192 "
               "serisi"
            << QStringList{"472", "4701", "yok; en yakın 4,75 kΩ: 66B", none}
            << QStringList{"Sarı Mor Kırmızı Altın", "Sarı Mor Siyah Kahverengi Kahverengi"};
        QTest::newRow("inductor colours in microhenries")
            << "Bobin"
            << "kahverengi siyah siyah altın"
            << "Bobin (renkler): 10 µH ± %5 — Kahverengi Siyah Siyah Altın · E3, E6, E12, E24, "
               "E48, E96, E192 serisi"
            << QStringList{none, none, none, none}
            << QStringList{"Kahverengi Siyah Siyah Altın", ""};
        QTest::newRow("SMD ceramic two-character code")
            << "Kondansatör"
            << "A5"
            << "Kondansatör (SMD kondansatör kodu): 100 nF · E3, E6, "
               "E12, E24, E48, E96, E192 serisi"
            << QStringList{none, none, none, "104"} << QStringList{"", ""};
        QTest::newRow("tantalum code with its voltage letter")
            << "Kondansatör"
            << "A475"
            << "Kondansatör (tantal ya da elektrolitik kodu): 4,7 µF 10 V · E3, E6, E12, E24, "
               "E192 serisi"
            << QStringList{none, none, none, "475"} << QStringList{"", ""};
        QTest::newRow("film capacitor code with its voltage code in front")
            << "Her biri"
            << "2A104J"
            << "Kondansatör (kondansatör kodu ve gerilimi): 100 nF ± %5 100 V · E3, E6, E12, "
               "E24, E48, E96, E192 serisi"
            << QStringList{none, none, none, "104J"} << QStringList{"", ""};
        QTest::newRow("film capacitor code with its volts behind")
            << "Kondansatör"
            << "104K 63V"
            << "Kondansatör (kondansatör kodu ve gerilimi): 100 nF ± %10 63 V · E3, E6, E12, "
               "E24, E48, E96, E192 serisi"
            << QStringList{none, none, none, "104K"} << QStringList{"", ""};
        QTest::newRow("a voltage code alone has no codes the other way")
            << "Kondansatör"
            << "2A" << QString::fromUtf8("Kondansatör, gerilim kodu: 100 V")
            << QStringList{none, none, none, none} << QStringList{"", ""};
        QTest::newRow("military inductor colours, gold for the point")
            << "Bobin"
            << "kırmızı altın kırmızı"
            << "Bobin (askerî renk kodu): 2,2 µH · E3, E6, E12, E24 serisi"
            << QStringList{none, none, none, none}
            << QStringList{"Kırmızı Kırmızı Altın Altın", ""};
        QTest::newRow("ceramic dielectric alone")
            << "Her biri"
            << "x7r"
            << "Dielektrik X7R: sınıf 2 seramik; -55 °C ile +125 °C arasında kapasite değişimi "
               "± %15"
            << QStringList{none, none, none, none} << QStringList{"", ""};
        QTest::newRow("a value printed with n first is no dielectric alone")
            << "Her biri"
            << "n47"
            << "Kondansatör (kondansatör kodu): 470 pF · E3, E6, E12, E24, E192 serisi"
            << QStringList{none, none, none, "471"} << QStringList{"", ""};
        QTest::newRow("a capacitor's tolerance letter follows its code")
            << "Kondansatör"
            << "4n7J"
            << "Kondansatör (kondansatör kodu): 4,7 nF ± %5 · E3, E6, E12, E24, E192 serisi"
            << QStringList{none, none, none, "472J"} << QStringList{"", ""};
        QTest::newRow("a capacitance no code carries: the nearest, in farads")
            << "Kondansatör"
            << "4,75n"
            << "Kondansatör (kondansatör kodu): 4,75 nF · E96, E192 serisi"
            << QStringList{none, none, none, QString::fromUtf8("yok; en yakın 4,7 nF: 472")}
            << QStringList{"", ""};
        QTest::newRow("a resistor has no dielectric")
            << "Direnç"
            << "X7R" << QString::fromUtf8("\"X7R\": okunamayan işaret")
            << QStringList{none, none, none, none} << QStringList{"", ""};
        QTest::newRow("a misspelt colour is named with a guess")
            << "Her biri"
            << "sari mor kirmzi"
            << QString::fromUtf8("\"kirmzi\": bilinmeyen renk; \"kırmızı\" mı?")
            << QStringList{none, none, none, none} << QStringList{"", ""};
    }
    void codesPage() {
        QFETCH(QString, kind);
        QFETCH(QString, marking);
        QFETCH(QString, firstReading);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, bands);
        open();
        auto *choice = get<QComboBox>("kindChoice");
        choice->setCurrentIndex(choice->findText(kind));
        type(get<QLineEdit>("markingEdit"), marking);
        QCOMPARE(readingsShown().section(QLatin1Char('\n'), 0, 0), firstReading);
        const QStringList shown{
            get<QLabel>("threeDigitText")->text(), get<QLabel>("fourDigitText")->text(),
            get<QLabel>("eia96Text")->text(), get<QLabel>("capacitorCodeText")->text()};
        QCOMPARE(shown, codes);
        QCOMPARE((QStringList{get<QLabel>("fourBandNames")->text(),
                              get<QLabel>("fiveBandNames")->text()}),
                 bands);
    }

    // "2A" is a value with its tolerance letter to a resistor and a rated voltage to a
    // capacitor: both are offered, the value's codes shown.
    void voltageCodeAmongReadings() {
        open();
        type(get<QLineEdit>("markingEdit"), QStringLiteral("2A"));
        const QStringList lines = readingsShown().split(QLatin1Char('\n'));
        QVERIFY2(lines.first().startsWith(QString::fromUtf8("Direnç (değer): 2 Ω")),
                 qPrintable(lines.first()));
        QVERIFY2(lines.contains(QString::fromUtf8("Kondansatör, gerilim kodu: 100 V")),
                 qPrintable(lines.join(QLatin1Char('|'))));
        QCOMPARE(get<QLabel>("threeDigitText")->text(), "2R0");
    }

    // The box's clear button shows while there is text, and empties it.
    void markingClearButton() {
        open();
        auto *edit = get<QLineEdit>("markingEdit");
        auto *clear = edit->findChild<QAction *>("markingEditClear");
        QVERIFY(clear);
        QVERIFY(!clear->isVisible());
        edit->setText("4k7");
        QVERIFY(clear->isVisible());
        clear->trigger();
        QVERIFY(edit->text().isEmpty());
        QVERIFY(!clear->isVisible());
    }

    // A value before the dielectric is read as a capacitor, and its range over temperature shown.
    void dielectricAfterValue() {
        open();
        type(get<QLineEdit>("markingEdit"), QStringLiteral("100n X7R"));
        const QStringList lines = readingsShown().split(QLatin1Char('\n'));
        QVERIFY2(lines.first().startsWith(QString::fromUtf8("Kondansatör")), qPrintable(lines[0]));
        QVERIFY2(lines.last().endsWith(QString::fromUtf8("; 100 nF: 85 nF ile 115 nF arası")),
                 qPrintable(lines.last()));
        QCOMPARE(get<QLabel>("capacitorCodeText")->text(), "104");
        get<QLineEdit>("markingEdit")->setText(QStringLiteral("NP0"));
        QCOMPARE(readingsShown(),
                 QString::fromUtf8("Dielektrik C0G: sınıf 1 seramik; sıcaklık katsayısı 0 ± 30 "
                                   "ppm/K"));
        // A word that is both a printed value and a coefficient: the value, then the dielectric.
        get<QLineEdit>("markingEdit")->setText(QStringLiteral("n47"));
        QCOMPARE(
            readingsShown().split(QLatin1Char('\n')).last(),
            QString::fromUtf8("Dielektrik N47: sınıf 1 seramik; sıcaklık katsayısı -47 ppm/K"));
    }

    // Typing quickly, then a pause: the answer is said once, the one of the whole text.
    void answerSaidOnceWhenTypingPauses() {
        auto &window = open();
        QSignalSpy said(&window, &toolbox::ToolsWindow::announced);
        QTest::keyClicks(get<QLineEdit>("markingEdit"), "4k7");
        QCOMPARE(said.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(said.count(), 1, 2000);
        QCOMPARE(said.at(0).at(0).toString(), QString::fromUtf8("Direnç (değer): 4,7 kΩ · E3, "
                                                                "E6, E12, E24, E192 serisi"));
        QTRY_VERIFY(settled(&window));
        QCOMPARE(said.count(), 1);
        // The same answer again is not said twice.
        get<QLineEdit>("markingEdit")->setText("4K7");
        QTRY_VERIFY_WITH_TIMEOUT(!get<QTimer>("settleTimer")->isActive(), 2000);
        QCOMPARE(said.count(), 1);
    }

    // A value in no series is shown and said with its nearest standard values.
    void nearestStandardShownAndSaid() {
        auto &window = open();
        QSignalSpy said(&window, &toolbox::ToolsWindow::announced);
        auto *choice = get<QComboBox>("kindChoice");
        choice->setCurrentIndex(choice->findText(QString::fromUtf8("Direnç")));
        QTest::keyClicks(get<QLineEdit>("markingEdit"), "16834");
        const QString expected = QString::fromUtf8(
            "Direnç (değer): 16,834 kΩ · standart serilerde yok; en yakın E24: 16 kΩ (%-4,95) ya "
            "da 18 kΩ (%+6,93); E96: 16,5 kΩ (%-1,98) ya da 16,9 kΩ (%+0,39)");
        QCOMPARE(readingsShown(), expected);
        QTRY_COMPARE_WITH_TIMEOUT(said.count(), 1, 2000);
        QCOMPARE(said.at(0).at(0).toString(), expected);
    }

    // A step of a closed drop-down list is told as one line with the answer it brings, which a
    // reader does not say of itself: E24 from 10 Ω to 1 MΩ is 24 values in each of five decades
    // and 1 MΩ, on sheets of three by eight.
    void dropDownStepIsOneLine() {
        auto &window = open();
        QApplication::setActiveWindow(&window);
        get<QTabWidget>("pages")->setCurrentWidget(get("labelPage"));
        QSignalSpy said(&window, &toolbox::ToolsWindow::announced);
        auto *series = get<QComboBox>("seriesChoice");
        series->setFocus();
        QTest::keyClick(series, Qt::Key_Down);
        QTRY_COMPARE_WITH_TIMEOUT(said.count(), 1, 2000);
        QCOMPARE(said.at(0).at(0).toString(), QString::fromUtf8("E24, 121 etiket, 6 sayfa"));
    }

    // Only the page on display speaks: the other pages' answers as their inputs are restored at
    // start are not said, nor one still waiting when its page is left.
    void onlyThePageOnDisplaySpeaks() {
        auto &window = open();
        QSignalSpy said(&window, &toolbox::ToolsWindow::announced);
        auto *pause = get<QTimer>("settleTimer");
        QVERIFY(!pause->isActive());
        QTest::keyClicks(get<QLineEdit>("markingEdit"), "4k7");
        QVERIFY(pause->isActive());
        get<QTabWidget>("pages")->setCurrentIndex(1);
        QVERIFY(!pause->isActive());
        QCOMPARE(said.count(), 0);
        QTest::keyClicks(get<QLineEdit>("targetEdit"), "9k");
        QTRY_COMPARE_WITH_TIMEOUT(said.count(), 1, 5000);
        // The best answer is told with its range at the parts' tolerance.
        QCOMPARE(said.at(0).at(0).toString(),
                 QString::fromUtf8("E24, ± %5, en çok 2 direnç: 10 birleşim; 12k ‖ 36k = 9 kΩ, "
                                   "tam; 8,55–9,45 kΩ"));
    }

    // The answers of the inputs restored at start are on screen, not news: nothing is said until
    // the user acts, whichever page the window starts on; Kodlar's restored answer is not told
    // either when another page was the last one used.
    void restoredAnswersAreNotNews_data() {
        QTest::addColumn<QString>("lastPage");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("Kodlar") << "codesPage"
                                << "codesPage/marking"
                                << "4k7";
        QTest::newRow("Birleşim, answered off the window's thread") << "combinationsPage"
                                                                    << "combinationsPage/target"
                                                                    << "9k";
        QTest::newRow("Kodlar restored behind Bölücü") << "dividerPage"
                                                       << "codesPage/marking"
                                                       << "4k7";
    }
    void restoredAnswersAreNotNews() {
        QFETCH(QString, lastPage);
        QFETCH(QString, key);
        QFETCH(QString, value);
        {
            QSettings settings;
            settings.setValue("window/lastPage", lastPage);
            settings.setValue(key, value);
        }
        auto &window = open();
        QSignalSpy said(&window, &toolbox::ToolsWindow::announced);
        QCOMPARE(get<QTabWidget>("pages")->currentWidget()->objectName(), lastPage);
        QTRY_VERIFY(settled(&window));
        QCOMPARE(said.count(), 0);
        if (lastPage != QLatin1String("codesPage"))
            return;
        // The first key is the user's: what it brings is told.
        QTest::keyClick(get<QLineEdit>("markingEdit"), Qt::Key_Backspace);
        QTRY_COMPARE_WITH_TIMEOUT(said.count(), 1, 2000);
        QVERIFY2(said.at(0).at(0).toString().startsWith(QString::fromUtf8("Direnç (değer): 4 kΩ")),
                 qPrintable(said.at(0).at(0).toString()));
    }

    // Ctrl+Tab and Ctrl+PageDown go on, Ctrl+Shift+Tab and Ctrl+PageUp back, round the ends,
    // from any control: a drop-down list, which takes Ctrl+Tab as a letter to search for,
    // included. The focus goes into the page reached.
    void pagesSwitchByKeys() {
        auto &window = open();
        QApplication::setActiveWindow(&window);
        auto *pages = get<QTabWidget>("pages");
        get<QComboBox>("kindChoice")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentWidget()->objectName(), "combinationsPage");
        QCOMPARE(QApplication::focusWidget(), get<QLineEdit>("targetEdit"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(pages->currentWidget()->objectName(), "dividerPage");
        QVERIFY(pages->currentWidget()->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), pages->count() - 1);
    }

    // Alt and a letter reach one thing on each page: a page's tab, a menu, or a control of the
    // page on display. A letter given twice reaches only one of the two on the first press.
    void lettersOncePerPage() {
        open();
        auto *pages = get<QTabWidget>("pages");
        const auto check = [&](int i, const QString &what) {
            pages->setCurrentIndex(i);
            QStringList texts;
            for (int t = 0; t < pages->count(); ++t)
                texts << pages->tabText(t);
            for (const QAction *menu : m_window->menuBar()->actions())
                texts << menu->text();
            for (const QLabel *label : pages->widget(i)->findChildren<QLabel *>())
                if (label->buddy() && label->isVisibleTo(m_window.get()))
                    texts << label->text();
            for (const QAbstractButton *b : pages->widget(i)->findChildren<QAbstractButton *>())
                if (b->isVisibleTo(m_window.get()))
                    texts << b->text();
            QHash<QKeySequence, QString> taken;
            for (const QString &text : texts) {
                const QKeySequence letter = QKeySequence::mnemonic(text);
                if (letter.isEmpty())
                    continue;
                QVERIFY2(!taken.contains(letter),
                         qPrintable(what + QStringLiteral(": ") + taken[letter] +
                                    QStringLiteral(", ") + text));
                taken.insert(letter, text);
            }
        };
        for (int i = 0; i < pages->count() && !QTest::currentTestFailed(); ++i)
            check(i, pages->tabText(i));
        // The label page's inputs change with the source of its values.
        auto *source = get<QComboBox>("sourceChoice");
        for (int s = 0; s < source->count() && !QTest::currentTestFailed(); ++s) {
            source->setCurrentIndex(s);
            check(pages->indexOf(get("labelPage")), source->currentText());
        }
    }

    // Entering a page, a reader reads the page's texts that label nothing and are labelled by
    // nothing: each answer is tied to what it tells of, and a drawing is a picture.
    void enteringPageReadsNoStrayText() {
        open();
        for (const char *answer : {"fourBandNames", "fiveBandNames"})
            QVERIFY2(!QAccessible::queryAccessibleInterface(get(answer))->relations().isEmpty(),
                     answer);
        QCOMPARE(QAccessible::queryAccessibleInterface(get("dividerDrawing"))->role(),
                 QAccessible::Graphic);
    }

    // A reader follows a table's current row away from the box being typed in: a new answer
    // draws the first pair but makes no row current.
    void typingSelectsNoRow() {
        open();
        get<QTabWidget>("pages")->setCurrentWidget(get("dividerPage"));
        get<QLineEdit>("vinEdit")->setText("5");
        get<QLineEdit>("voutEdit")->setText("1,2");
        auto *table = get<QTableView>("dividerTable");
        QVERIFY(!table->currentIndex().isValid());
        QVERIFY(!table->selectionModel()->hasSelection());
        QVERIFY(get<QLabel>("dividerDrawing")->accessibleDescription().startsWith("R1 "));
    }

    // A table the focus leaves keeps no current row, which Qt would tell as a focus when a
    // filter or a new answer moves it, and takes its place back on return; the drawing keeps
    // showing the pair chosen.
    void tableLeftKeepsItsPlace() {
        auto &window = open();
        QApplication::setActiveWindow(&window);
        get<QTabWidget>("pages")->setCurrentWidget(get("dividerPage"));
        get<QLineEdit>("vinEdit")->setText("12");
        get<QLineEdit>("voutEdit")->setText("3,3");
        auto *table = get<QTableView>("dividerTable");
        auto *drawing = get<QLabel>("dividerDrawing");
        table->setFocus();
        QTRY_VERIFY(table->hasFocus());
        QCOMPARE(table->currentIndex().row(), 0);
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Down);
        const QString third = drawing->accessibleDescription();
        QVERIFY(third.startsWith("R1 47 kΩ"));
        get<QLineEdit>("voutEdit")->setFocus();
        QTRY_VERIFY(!table->hasFocus());
        QVERIFY(!table->currentIndex().isValid());
        QCOMPARE(drawing->accessibleDescription(), third);
        table->setFocus();
        QTRY_COMPARE(table->currentIndex().row(), 2);
    }

    // A reader entering a page passes the page, named by its tab without its letter; page
    // stacks are layout only, never a "layered pane" to be read.
    void pagesByName() {
        open();
        auto *pages = get<QTabWidget>("pages");
        for (int i = 0; i < pages->count(); ++i) {
            QAccessibleInterface *page = QAccessible::queryAccessibleInterface(pages->widget(i));
            QCOMPARE(page->role(), QAccessible::Grouping);
            QCOMPARE(page->text(QAccessible::Name), pages->tabText(i).remove(QLatin1Char('&')));
        }
        for (QStackedWidget *stack : m_window->findChildren<QStackedWidget *>())
            QCOMPARE(QAccessible::queryAccessibleInterface(stack)->role(), QAccessible::Client);
    }

    // Birleşim: the best arrangement for a target, from a series or a stock list.
    void combinationsPage_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<int>("parts");
        QTest::addColumn<QString>("exclude");
        QTest::addColumn<QStringList>("firstRow"); // arrangement, value, deviation; or the message
        QTest::newRow("9 kΩ from E6, exactly")
            << "9k"
            << "E6"
            << "" << 2 << "" << QStringList{"2k2 + 6k8", "9 kΩ", "tam"};
        QTest::newRow("195,43 Ω from E24 in parallel")
            << "195,43"
            << "E24"
            << "" << 2 << "" << QStringList{"300 ‖ 560", "195,35 Ω", "%-0,0415"};
        QTest::newRow("a value left out is not used")
            << "9k"
            << "E6"
            << "" << 2 << "2k2" << QStringList{"15k ‖ 22k", "8,9189 kΩ", "%-0,901"};
        QTest::newRow("from a stock list") << "3k2"
                                           << "Stok listesi"
                                           << "# çekmece\n1k\n2k2\n"
                                           << 2 << "" << QStringList{"1k + 2k2", "3,2 kΩ", "tam"};
        QTest::newRow("a target that is no value")
            << "abc"
            << "E24"
            << "" << 2 << "" << QStringList{QString::fromUtf8("\"abc\": okunamayan değer")};
        QTest::newRow("a stock line that is no value")
            << "1k"
            << "Stok listesi"
            << "1k\nfoo" << 2 << ""
            << QStringList{QString::fromUtf8("2. satır \"foo\" bir direnç değeri değil")};
    }
    void combinationsPage() {
        QFETCH(QString, target);
        QFETCH(QString, series);
        QFETCH(QString, stock);
        QFETCH(int, parts);
        QFETCH(QString, exclude);
        QFETCH(QStringList, firstRow);
        open();
        auto *page = get<toolbox::CombinationsPage>("combinationsPage");
        get<QTabWidget>("pages")->setCurrentWidget(page);
        auto *choice = get<QComboBox>("combinationSeries");
        choice->setCurrentIndex(choice->findText(series));
        get<QPlainTextEdit>("combinationStock")->setPlainText(stock);
        get<QSpinBox>("partsSpin")->setValue(parts);
        get<QLineEdit>("excludeEdit")->setText(exclude);
        type(get<QLineEdit>("targetEdit"), target);
        QTRY_VERIFY(!page->searching());
        if (firstRow.size() == 1) {
            QCOMPARE(get<QLabel>("combinationStatus")->text(), firstRow.first());
            QCOMPARE(page->model()->rowCount(), 0);
            return;
        }
        QVERIFY(page->model()->rowCount() > 0);
        const auto cell = [&](int column) { return page->model()->index(0, column).data(); };
        QCOMPARE((QStringList{cell(toolbox::CombinationModel::Expression).toString(),
                              cell(toolbox::CombinationModel::Value).toString(),
                              cell(toolbox::CombinationModel::Deviation).toString()}),
                 firstRow);
    }

    // "Stok dosyası aç…" puts a stock file's resistors into the stock list, saying what it left
    // out; a file that cannot be read is said in the status line until the list is edited.
    void combinationsStockFile() {
        open();
        auto *page = get<toolbox::CombinationsPage>("combinationsPage");
        get<QTabWidget>("pages")->setCurrentWidget(page);
        auto *box = page->findChild<toolbox::ValueSourceBox *>();
        QVERIFY(box);
        get<QLineEdit>("targetEdit")->setText("5k");
        QVERIFY(box->openStockFile(kDrawers));
        QCOMPARE(get<QComboBox>("combinationSeries")->currentText(),
                 QStringLiteral("Stok listesi"));
        QVERIFY(!get<QPushButton>("combinationStockOpen")->isHidden());
        const QString stock = get<QPlainTextEdit>("combinationStock")->toPlainText();
        QCOMPARE(stock.split('\n').first(),
                 QString::fromUtf8("# drawers.txt (4 kondansatör ya da bobin değeri alınmadı)"));
        QCOMPARE(stock.split('\n').size(), 7); // the remark and six resistors
        QTRY_VERIFY(!page->searching());
        QCOMPARE(page->model()->index(0, toolbox::CombinationModel::Expression).data().toString(),
                 QString::fromUtf8("10k ‖ 10k"));

        QTemporaryDir dir;
        QFile bad(dir.filePath("raf.txt"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("1k\nbir kutu\n");
        bad.close();
        QVERIFY(!box->openStockFile(bad.fileName()));
        QTRY_VERIFY(!page->searching());
        QCOMPARE(get<QLabel>("combinationStatus")->text(),
                 QString::fromUtf8("raf.txt: 2. satır \"bir kutu\" bir direnç, kondansatör ya da "
                                   "bobin değeri değil"));
        QCOMPARE(page->model()->rowCount(), 0);
        QCOMPARE(get<QPlainTextEdit>("combinationStock")->toPlainText(), stock);
        QVERIFY(!box->openStockFile(dir.filePath("yok.txt")));
        QTRY_VERIFY(!page->searching());
        QVERIFY(get<QLabel>("combinationStatus")->text().startsWith("yok.txt: açılamadı"));
        get<QPlainTextEdit>("combinationStock")->setPlainText("10k\n");
        QTRY_VERIFY(!page->searching());
        QVERIFY(page->model()->rowCount() > 0);
    }

    // A search of four parts from E192 takes about a second: it shows its progress, and stopping
    // it (Durdur, or Escape) leaves the window answering with nothing, not even the rows of the
    // search before.
    void longSearchCancelled_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Durdur") << false;
        QTest::newRow("Escape") << true;
    }
    void longSearchCancelled() {
        QFETCH(bool, byEscape);
        auto &window = open();
        auto *page = get<toolbox::CombinationsPage>("combinationsPage");
        get<QTabWidget>("pages")->setCurrentWidget(page);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        get<QLineEdit>("targetEdit")->setText("9k");
        QTRY_VERIFY(!page->searching());
        QVERIFY(page->model()->rowCount() > 0);
        auto *choice = get<QComboBox>("combinationSeries");
        choice->setCurrentIndex(choice->findText("E192"));
        get<QSpinBox>("partsSpin")->setValue(4);
        get<QLineEdit>("targetEdit")->setText("12345");
        QVERIFY(page->searching());
        QTRY_VERIFY(!get<QProgressBar>("searchProgress")->isHidden());
        QVERIFY(get<QLabel>("combinationStatus")->text().startsWith(QString::fromUtf8("Aranıyor")));
        if (byEscape) {
            get<QLineEdit>("targetEdit")->setFocus();
            QTRY_VERIFY(get<QLineEdit>("targetEdit")->hasFocus());
            QTest::keyClick(get<QLineEdit>("targetEdit"), Qt::Key_Escape);
        } else
            QTest::mouseClick(get<QPushButton>("cancelButton"), Qt::LeftButton);
        QTRY_VERIFY(!page->searching());
        QCOMPARE(get<QLabel>("combinationStatus")->text(), QString::fromUtf8("Arama durduruldu."));
        QCOMPARE(page->model()->rowCount(), 0);
        QVERIFY(get<QProgressBar>("searchProgress")->isHidden());
        QVERIFY(!get<QPushButton>("cancelButton")->isEnabled());
    }

    // An answer is never told once the inputs have changed: a slow search started after it
    // drops it, though it was not yet told, and Durdur can stop the new one from its start.
    void olderAnswerNeverTold() {
        auto &window = open();
        auto *page = get<toolbox::CombinationsPage>("combinationsPage");
        get<QTabWidget>("pages")->setCurrentWidget(page);
        QSignalSpy said(&window, &toolbox::ToolsWindow::announced);
        QTest::keyClicks(get<QLineEdit>("targetEdit"), "12345");
        QTRY_VERIFY(!page->searching());
        QVERIFY(said.isEmpty()); // still settling
        get<QSpinBox>("partsSpin")->setValue(4);
        auto *choice = get<QComboBox>("combinationSeries");
        choice->setCurrentIndex(choice->findText("E192"));
        QVERIFY(page->searching());
        QVERIFY(get<QPushButton>("cancelButton")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!page->searching(), 20000);
        QTRY_VERIFY(settled(&window));
        QVERIFY(!said.isEmpty());
        for (const QList<QVariant> &told : said)
            QVERIFY2(!told.first().toString().startsWith("E24"),
                     qPrintable(told.first().toString()));
        QVERIFY2(said.last().first().toString().startsWith(
                     QString::fromUtf8("E192, ± %0,5, en çok 4 direnç: 10 birleşim")),
                 qPrintable(said.last().first().toString()));
    }

    // A new keystroke during a search stops it and answers for the new text only.
    void searchReplacedByTyping() {
        open();
        auto *page = get<toolbox::CombinationsPage>("combinationsPage");
        auto *choice = get<QComboBox>("combinationSeries");
        choice->setCurrentIndex(choice->findText("E192"));
        get<QSpinBox>("partsSpin")->setValue(4);
        auto *target = get<QLineEdit>("targetEdit");
        target->setText("1234");
        QVERIFY(page->searching());
        target->setText("12345");
        QTRY_VERIFY_WITH_TIMEOUT(!page->searching(), 20000);
        QCOMPARE(page->model()->rowCount(), 10);
        // The first is exact; every arrangement is near 12345 Ω, none near 1234 Ω.
        QCOMPARE(page->model()->index(0, toolbox::CombinationModel::Deviation).data(), "tam");
        for (const codes::Combination &c : page->model()->results())
            QVERIFY(std::abs(c.ohms - 12345) < 1);
    }

    // The model alone: its columns, and what a reader hears of a row.
    void combinationModel() {
        const auto target = *codes::readDesignerValue("9k", codes::PartKind::Resistor);
        toolbox::CombinationModel model;
        model.setResults(codes::bestCombinations(
                             {target, codes::valuesAcrossDecades(*codes::seriesNamed("E6")), 3, 3}),
                         target);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), int(toolbox::CombinationModel::ColumnCount));
        QCOMPARE(
            model.headerData(toolbox::CombinationModel::Drawing, Qt::Horizontal, Qt::DisplayRole),
            "Devre");
        const QModelIndex drawing = model.index(0, toolbox::CombinationModel::Drawing);
        const auto picture = drawing.data(Qt::DecorationRole).value<QPixmap>();
        QVERIFY(!picture.isNull());
        // A row read whole says the arrangement once, each cell with its column's caption.
        QVERIFY(drawing.data(Qt::AccessibleTextRole).toString().isEmpty());
        QCOMPARE(model.index(0, toolbox::CombinationModel::Expression).data(Qt::AccessibleTextRole),
                 QString::fromUtf8("Birleşim ") +
                     model.index(0, toolbox::CombinationModel::Expression).data().toString());
        // A parallel pair is drawn taller than one part and narrower than two in series.
        codes::Network part{codes::Network::Part, target, {}};
        codes::Network pair{codes::Network::Parallel, {}, {part, part}};
        codes::Network chain{codes::Network::Series, {}, {part, part}};
        const QSize one = toolbox::networkPicture(part, Qt::black, 1).size();
        const QSize parallel = toolbox::networkPicture(pair, Qt::black, 1).size();
        const QSize series = toolbox::networkPicture(chain, Qt::black, 1).size();
        QVERIFY(parallel.height() > one.height());
        QVERIFY(series.width() > parallel.width());
        QCOMPARE(series.height(), one.height());
    }

    // Bölücü: a ratio or two voltages, the best pair first with what it gives.
    void dividerPage_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("inputs"); // Vin, Vout or the ratio; total
        QTest::addColumn<QString>("series");
        QTest::addColumn<QStringList>("firstRow"); // R1, R2, result, deviation; or the message
        QTest::newRow("47 from E3: 47k over 1k")
            << "Oran (R1/R2)" << QStringList{"47", ""} << "E3"
            << QStringList{"47 kΩ", "1 kΩ", "R1/R2 = 47", "tam"};
        QTest::newRow("47 from E3 near 4,8 kΩ in all: 4k7 over 100")
            << "Oran (R1/R2)" << QStringList{"47", "4k8"} << "E3"
            << QStringList{"4,7 kΩ", "100 Ω", "R1/R2 = 47", "tam"};
        QTest::newRow("5 V to 2,5 V exactly")
            << "Giriş ve çıkış gerilimi" << QStringList{"5V", "2,5", ""} << "E6"
            << QStringList{"10 kΩ", "10 kΩ", "Vout = 2,5 V", "tam"};
        QTest::newRow("an output above the input")
            << "Giriş ve çıkış gerilimi" << QStringList{"5", "12", ""} << "E24"
            << QStringList{"Çıkış girişten küçük olmalı (bölücü gerilimi yükseltmez)"};
        QTest::newRow("a ratio that is no number")
            << "Oran (R1/R2)" << QStringList{"x", ""} << "E24"
            << QStringList{"\"x\": oran olarak okunamadı (47, 3,17)"};
        QTest::newRow("a ratio with a prefix: 2m is no 0,002")
            << "Oran (R1/R2)" << QStringList{"2m", ""} << "E24"
            << QStringList{"\"2m\": oran olarak okunamadı (47, 3,17)"};
        QTest::newRow("6V3 in, 3,3 V out")
            << "Giriş ve çıkış gerilimi" << QStringList{"6V3", "3,3", ""} << "E6"
            << QStringList{"10 kΩ", "10 kΩ", "Vout ≈ 3,15 V", "%-4,55"};
    }
    void dividerPage() {
        QFETCH(QString, mode);
        QFETCH(QStringList, inputs);
        QFETCH(QString, series);
        QFETCH(QStringList, firstRow);
        open();
        auto *page = get<toolbox::DividerPage>("dividerPage");
        get<QTabWidget>("pages")->setCurrentWidget(page);
        auto *modeChoice = get<QComboBox>("dividerMode");
        modeChoice->setCurrentIndex(modeChoice->findText(mode));
        auto *seriesChoice = get<QComboBox>("dividerSeries");
        seriesChoice->setCurrentIndex(seriesChoice->findText(series));
        const bool voltages = inputs.size() == 3;
        QCOMPARE(get<QLineEdit>("vinEdit")->isHidden(), !voltages);
        QCOMPARE(get<QLineEdit>("ratioEdit")->isHidden(), voltages);
        get<QLineEdit>("totalEdit")->setText(inputs.last());
        if (voltages) {
            type(get<QLineEdit>("vinEdit"), inputs[0]);
            type(get<QLineEdit>("voutEdit"), inputs[1]);
        } else {
            type(get<QLineEdit>("ratioEdit"), inputs[0]);
        }
        if (firstRow.size() == 1) {
            QCOMPARE(get<QLabel>("dividerStatus")->text(), firstRow.first());
            QCOMPARE(page->model()->rowCount(), 0);
            return;
        }
        const auto cell = [&](int column) {
            return page->model()->index(0, column).data().toString();
        };
        QCOMPARE((QStringList{
                     cell(toolbox::DividerModel::Upper), cell(toolbox::DividerModel::Lower),
                     cell(toolbox::DividerModel::Result), cell(toolbox::DividerModel::Deviation)}),
                 firstRow);
        QVERIFY(!get<QLabel>("dividerDrawing")->pixmap().isNull());
    }

    // 12 V to 3,3 V from E24, worked by hand: 24k over 9k1 gives 3,065 to 3,544 V with its
    // series' ±5 % parts, 3,251 to 3,347 V with ±1 % ones; 0,3625 mA, 6,6 kΩ at the output.
    void dividerTolerance() {
        auto &window = open();
        QSignalSpy said(&window, &toolbox::ToolsWindow::announced);
        auto *page = get<toolbox::DividerPage>("dividerPage");
        get<QTabWidget>("pages")->setCurrentWidget(page);
        auto *tolerance = get<QComboBox>("dividerTolerance");
        QCOMPARE(tolerance->currentText(), QString::fromUtf8("Değerlerinki (± %5)"));
        get<QLineEdit>("vinEdit")->setText("12");
        type(get<QLineEdit>("voutEdit"), "3,3");
        const auto row = [&] {
            QStringList cells;
            for (int column : {toolbox::DividerModel::Upper, toolbox::DividerModel::Lower,
                               toolbox::DividerModel::Range, toolbox::DividerModel::Current,
                               toolbox::DividerModel::Power, toolbox::DividerModel::Total,
                               toolbox::DividerModel::Output})
                cells << page->model()->index(0, column).data().toString();
            return cells;
        };
        QCOMPARE(row(), (QStringList{"24 kΩ", "9,1 kΩ", "3,065–3,544 V", "362,5 µA",
                                     "3,154 mW / 1,196 mW", "33,1 kΩ", "6,598 kΩ"}));
        QCOMPARE(get<QLabel>("dividerStatus")->text(),
                 QString::fromUtf8("E24, ± %5; R1 girişten çıkışa, R2 çıkıştan toprağa"));
        tolerance->setCurrentIndex(tolerance->findText(QString::fromUtf8("± %1")));
        QCOMPARE(row().at(2), QString::fromUtf8("3,251–3,347 V"));
        QTRY_VERIFY_WITH_TIMEOUT(!said.isEmpty(), 5000);
        QCOMPARE(said.last().at(0).toString(),
                 QString::fromUtf8("R1 24 kΩ, R2 9,1 kΩ: Vout ≈ 3,2991 V, %-0,0275; ± %1 ile "
                                   "3,251–3,347 V"));
        // The values' own tolerance follows the values; a chosen one stays, and is remembered.
        auto *series = get<QComboBox>("dividerSeries");
        series->setCurrentIndex(series->findText("E96"));
        QCOMPARE(tolerance->itemText(0), QString::fromUtf8("Değerlerinki (± %1)"));
        series->setCurrentIndex(series->findText(QString::fromUtf8("Stok listesi")));
        QCOMPARE(tolerance->itemText(0), QString::fromUtf8("Değerlerinki (± %5)"));
        QCOMPARE(tolerance->currentText(), QString::fromUtf8("± %1"));
        m_window->close();
        open();
        QCOMPARE(get<QComboBox>("dividerTolerance")->currentText(), QString::fromUtf8("± %1"));
    }

    // Birleşim at the series' tolerance: 9,1 kΩ from E24 has no 0,1 Ω part beside it, each
    // answer its range; with ideal parts the 0,1 Ω comes back.
    void combinationTolerance() {
        open();
        auto *page = get<toolbox::CombinationsPage>("combinationsPage");
        get<QTabWidget>("pages")->setCurrentWidget(page);
        auto *tolerance = get<QComboBox>("combinationTolerance");
        QCOMPARE(tolerance->currentText(), QString::fromUtf8("Değerlerinki (± %5)"));
        type(get<QLineEdit>("targetEdit"), "9k1");
        QTRY_VERIFY(!page->searching());
        const auto expressions = [&] {
            QStringList out;
            for (const codes::Combination &c : page->model()->results())
                out << QString::fromStdString(c.expression);
            return out;
        };
        QCOMPARE(expressions().mid(0, 3),
                 (QStringList{"9k1", "1k6 + 7k5", QString::fromUtf8("10k ‖ 100k")}));
        QVERIFY(!expressions().join(' ').contains("0R"));
        QCOMPARE(page->model()->index(1, toolbox::CombinationModel::Range).data().toString(),
                 QString::fromUtf8("8,645–9,555 kΩ"));
        tolerance->setCurrentIndex(tolerance->findText(QString::fromUtf8("± %0,1")));
        QTRY_VERIFY(!page->searching());
        QCOMPARE(page->model()->index(0, toolbox::CombinationModel::Range).data().toString(),
                 QString::fromUtf8("9,091–9,109 kΩ"));
    }

    // 5 V to 1,2 V from E24: no pair is exact; each row's Vout is what its pair gives.
    void dividerOutputs() {
        open();
        auto *page = get<toolbox::DividerPage>("dividerPage");
        get<QLineEdit>("vinEdit")->setText("5");
        get<QLineEdit>("voutEdit")->setText("1,2");
        QCOMPARE(page->model()->rowCount(), 10);
        for (int row = 0; row < 10; ++row) {
            const codes::Divider &d = page->model()->results()[std::size_t(row)];
            QVERIFY(!d.exact);
            const double vout = 5 * d.lower.toDouble() / (d.upper.toDouble() + d.lower.toDouble());
            const QString shown = page->model()->resultText(row);
            QVERIFY2(shown.startsWith(QString::fromUtf8("Vout ≈ ")), qPrintable(shown));
            QVERIFY2(std::abs(shown.mid(7).chopped(2).replace(',', '.').toDouble() - vout) < 1e-4,
                     qPrintable(shown));
        }
    }

    // Every parts-list and schematic fixture gives the same answers on the Liste page as from
    // vakro-kod liste, by each check: the same groups, counts and states and the same summary, or
    // the same whole-list refusal.
    void partsListSameAsCommandLine_data() {
        QTest::addColumn<QStringList>("options"); // vakro-kod's
        QTest::addColumn<int>("check");           // the page's checkChoice
        QTest::newRow("the series each tolerance calls for") << QStringList{} << 0;
        QTest::newRow("the board's series, E12") << QStringList{"--seri", "E12"} << 1;
        QTest::newRow("the stock") << QStringList{"--stok", kDrawers} << 2;
    }
    void partsListSameAsCommandLine() {
        QFETCH(QStringList, options);
        QFETCH(int, check);
        auto &window = open();
        auto *page = get<toolbox::PartsListPage>("partsListPage");
        auto *model = page->model();
        if (check == 2)
            QVERIFY(page->openStockFile(kDrawers));
        get<QComboBox>("boardSeries")->setCurrentText("E12");
        get<QComboBox>("checkChoice")->setCurrentIndex(check);
        QStringList files;
        const QDir fixtures(QStringLiteral(VAKRO_PARTS_LISTS));
        for (const QString &name : fixtures.entryList(QDir::Files))
            files << fixtures.filePath(name);
        const QDir schematics(fixtures.filePath("schematics"));
        for (const QString &name : schematics.entryList({"*.kicad_sch", "*.sch"}, QDir::Files))
            files << schematics.filePath(name);
        QVERIFY(files.size() > 20);
        const QHash<QString, QString> stateWord{{"standard", "Tamam"},
                                                {"not standard", "Sorun"},
                                                {"not checked", "Denetlenmedi"},
                                                {"error", "Okunamadı"},
                                                {"not fitted", "Takılmayacak"}};
        const auto kod = [&options](const QStringList &more, const QString &path) {
            QProcess p;
            p.start(QStringLiteral(VAKRO_KOD),
                    QStringList{"liste"} + options + more + QStringList{path});
            p.waitForFinished();
            return p.readAllStandardOutput();
        };
        for (const QString &path : files) {
            QStringList fromCli;
            QString refusal;
            for (const QByteArray &line : kod({"--json"}, path).split('\n')) {
                if (line.isEmpty())
                    continue;
                const QJsonObject o = QJsonDocument::fromJson(line).object();
                if (!o.contains("references")) {
                    refusal = o.value("error").toString();
                    continue;
                }
                QStringList refs;
                for (const QJsonValue &r : o.value("references").toArray())
                    refs << r.toString();
                const QString state =
                    o.value("fitted") == QJsonValue(false)    ? "not fitted"
                    : o.contains("error")                     ? "error"
                    : o.value("checked") == QJsonValue(false) ? "not checked"
                    : o.value(o.contains("in_stock") ? "in_stock" : "standard").toBool()
                        ? "standard"
                        : "not standard";
                fromCli << QStringLiteral("%1 | %2 | %3")
                               .arg(refs.join(", "))
                               .arg(o.value("count").toInt())
                               .arg(stateWord.value(state));
            }
            window.openPartsList(path);
            QStringList fromPage;
            for (int r = 0; r < model->rowCount(); ++r)
                fromPage
                    << QStringLiteral("%1 | %2 | %3")
                           .arg(model->index(r, toolbox::PartsListModel::References)
                                    .data()
                                    .toString())
                           .arg(model->index(r, toolbox::PartsListModel::Count).data().toInt())
                           .arg(model->index(r, toolbox::PartsListModel::State).data().toString());
            QVERIFY2(fromPage == fromCli,
                     qPrintable(path + ": " + fromPage.join("; ") + " / " + fromCli.join("; ")));
            const QString status = get<QLabel>("partsListStatus")->text();
            if (!refusal.isEmpty()) {
                QVERIFY2(status.contains(refusal), qPrintable(path));
                continue;
            }
            // The verdicts word for word, in order (a value not read goes to the error stream
            // instead), and the summary the status line gives.
            const QStringList text =
                QString::fromUtf8(kod({}, path)).split('\n', Qt::SkipEmptyParts);
            QVERIFY(!text.isEmpty());
            QVERIFY2(status.contains(text.last().mid(QStringLiteral("özet: ").size())),
                     qPrintable(status + " / " + text.last()));
            qsizetype line = 0;
            for (int r = 0; r < model->rowCount(); ++r) {
                if (model->index(r, toolbox::PartsListModel::State).data().toString() ==
                    QString::fromUtf8("Okunamadı"))
                    continue;
                const QString verdict =
                    model->index(r, toolbox::PartsListModel::Verdict).data().toString();
                QVERIFY(line < text.size() - 1);
                QVERIFY2(text.at(line).endsWith(QStringLiteral(" — ") + verdict),
                         qPrintable(text.at(line) + " / " + verdict));
                ++line;
            }
            QCOMPARE(line, text.size() - 1);
        }
    }

    // The check chosen is kept with its series and stock file; a stock file that cannot be read
    // is said in the status line and answers nothing, never a list checked by another rule.
    void partsListCheckRemembered() {
        open();
        auto *page = get<toolbox::PartsListPage>("partsListPage");
        QVERIFY(page->openStockFile(kDrawers));
        QCOMPARE(get<QComboBox>("checkChoice")->currentIndex(), 2);
        QVERIFY(
            get<QLabel>("partsListStatus")->text().contains("Stok dosyası drawers.txt: 10 değer"));
        QVERIFY(!get<QPushButton>("stockButton")->isHidden());
        QVERIFY(get<QComboBox>("boardSeries")->isHidden());
        m_window->close(); // saved as it closes
        m_window.reset();
        auto &window = open();
        page = get<toolbox::PartsListPage>("partsListPage");
        QCOMPARE(get<QComboBox>("checkChoice")->currentIndex(), 2);
        QCOMPARE(get<QLabel>("stockFile")->text(), QStringLiteral("drawers.txt"));
        window.openPartsList(QStringLiteral(VAKRO_PARTS_LISTS "/stock_board.csv"));
        QVERIFY2(get<QLabel>("partsListStatus")->text().contains("(stok: drawers.txt): 12 parça"),
                 qPrintable(get<QLabel>("partsListStatus")->text()));

        QTemporaryDir dir;
        QFile bad(dir.filePath("raf.txt"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("1k\nbir kutu\n");
        bad.close();
        QVERIFY(!page->openStockFile(bad.fileName()));
        QCOMPARE(get<QLabel>("partsListStatus")->text(),
                 QString::fromUtf8("raf.txt: 2. satır \"bir kutu\" bir direnç, kondansatör ya "
                                   "da bobin değeri değil"));
        QCOMPARE(page->model()->rowCount(), 0);
        QVERIFY(!page->openStockFile(dir.filePath("yok.txt")));
        QVERIFY(get<QLabel>("partsListStatus")->text().startsWith("yok.txt: açılamadı"));
        // Back to the tolerance's rule, the list is answered again.
        get<QComboBox>("checkChoice")->setCurrentIndex(0);
        QVERIFY(get<QLabel>("partsListStatus")->text().startsWith("stock_board.csv: 12 parça"));
        QVERIFY(page->model()->rowCount() > 0);
    }

    // Liste: a KiCad export with a standard part, a value off the series, an unreadable value and
    // a part that is not checked; problems carry a word, not only a colour.
    void partsList() {
        auto &window = open();
        QTemporaryDir dir;
        const QString path = dir.filePath("pano.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\"Reference\",\"Value\",\"Footprint\"\n"
                   "\"R1,R2\",\"4k7\",\"R_0603\"\n"
                   "\"R3\",\"5k 1%\",\"R_0603\"\n"
                   "\"C1\",\"100nF\",\"C_0603\"\n"
                   "\"R4\",\"dört\",\"R_0603\"\n"
                   "\"U1\",\"NE555\",\"DIP-8\"\n");
        file.close();
        QVERIFY(window.openPartsList(path));
        auto *page = get<toolbox::PartsListPage>("partsListPage");
        QCOMPARE(get<QTabWidget>("pages")->currentWidget(), page);
        QCOMPARE(get<QLabel>("partsListStatus")->text(),
                 QString::fromUtf8("pano.csv: 6 parça: 4 okundu, 1 okunamadı, 0 takılmayacak, "
                                   "1 denetlenmedi; 2 sorun"));
        const auto *model = page->model();
        QStringList states, references;
        for (int r = 0; r < model->rowCount(); ++r) {
            states << model->index(r, toolbox::PartsListModel::State).data().toString();
            references << model->index(r, toolbox::PartsListModel::References).data().toString();
            const bool problem =
                model->index(r, 0).data(toolbox::PartsListModel::ProblemRole).toBool();
            QCOMPARE(model->index(r, 0).data(Qt::BackgroundRole).isValid(), problem);
            QVERIFY(!model->index(r, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
        }
        QCOMPARE(states, (QStringList{"Tamam", "Sorun", "Tamam", QString::fromUtf8("Okunamadı"),
                                      "Denetlenmedi"}));
        QCOMPARE(references, (QStringList{"R1, R2", "R3", "C1", "R4", "U1"}));
        // 5 kΩ at 1 %: E96 is called for, and 4,99 kΩ is its nearest value.
        const QString verdict = model->index(1, toolbox::PartsListModel::Verdict).data().toString();
        QVERIFY2(verdict.contains(QString::fromUtf8("en yakın 4,99 kΩ")), qPrintable(verdict));
        QCOMPARE(model->index(0, toolbox::PartsListModel::Reading).data().toString(),
                 QString::fromUtf8("4,7 kΩ"));

        get<QCheckBox>("onlyProblems")->setChecked(true);
        QCOMPARE(page->filter()->rowCount(), 2);
        const QString csvPath = dir.filePath("sorunlar.csv");
        QVERIFY(page->writeCsv(csvPath));
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QString::fromUtf8("Durum,Referanslar,Adet,Yazılan,Okuma,Karar"));
        QVERIFY2(lines[1].startsWith(
                     QString::fromUtf8("Sorun,R3,1,5k 1%,5 kΩ ± %1,\"± %1 için standart değil")),
                 qPrintable(lines[1]));
        QVERIFY(lines[2].startsWith(QString::fromUtf8("Okunamadı,R4,1,dört,,")));
        // Where the decimal point is a comma, spreadsheets expect ";"; a field holding the
        // separator is quoted. "CSV olarak kaydet" starts beside the list, named after it.
        QCOMPARE(toolbox::csvSeparator(QLocale(QLocale::Turkish, QLocale::Turkey)), QChar(';'));
        QCOMPARE(toolbox::csvSeparator(QLocale(QLocale::English, QLocale::UnitedStates)),
                 QChar(','));
        csv.close();
        QVERIFY(page->writeCsv(csvPath, QLatin1Char(';')));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QString semicolons = QString::fromUtf8(csv.readAll());
        csv.close();
        QVERIFY2(semicolons.contains(QString::fromUtf8("\nSorun;R3;1;5k 1%;5 kΩ ± %1;\"± %1 için")),
                 qPrintable(semicolons));
        QCOMPARE(page->suggestedCsvPath(), dir.filePath("pano-denetim.csv"));

        get<QCheckBox>("onlyProblems")->setChecked(false);
        page->copyRows();
        const QStringList copied =
            QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(copied.size(), 6);
        QCOMPARE(copied[1].section('\t', 0, 3), QString::fromUtf8("Tamam\tR1, R2\t2\t4k7"));

        // Etiket offers the open list, without swapping the source of a sheet being laid out; its
        // resistors and capacitors get labels.
        auto *labels = get<toolbox::LabelPage>("labelPage");
        auto *source = get<QComboBox>("sourceChoice");
        QCOMPARE(source->currentIndex(), 0);
        QCOMPARE(get<QLabel>("partsListText")->text(), "pano.csv");
        source->setCurrentIndex(2);
        QCOMPARE(labels->sheet().values,
                 (std::vector<toolbox::PartLabel>{
                     *codes::Decimal::of(47, 2),
                     *codes::Decimal::of(5, 3),
                     {*codes::Decimal::of(1, -7), codes::PartKind::Capacitor}}));
        // A list opened later replaces it on the sheet shown.
        page->loadText("\"Reference\",\"Value\"\n\"R9\",\"330R\"\n", "ikinci.csv");
        QCOMPARE(get<QLabel>("partsListText")->text(), "ikinci.csv");
        QCOMPARE(labels->sheet().values,
                 (std::vector<toolbox::PartLabel>{*codes::Decimal::of(33, 1)}));
    }

    // Liste opens a KiCad schematic with its sheets, from the top sheet's folder: each part of
    // a sheet placed twice, units once, power symbols out, a do-not-populate part takılmayacak;
    // the label sheets are offered the fitted parts alone.
    void partsListSchematic() {
        auto &window = open();
        QTemporaryDir dir;
        for (const QString name : {"board.kicad_sch", "amp.kicad_sch"})
            QVERIFY(QFile::copy(":/schematics/" + name, dir.filePath(name)));
        QVERIFY(window.openPartsList(dir.filePath("board.kicad_sch")));
        auto *page = get<toolbox::PartsListPage>("partsListPage");
        const auto *model = page->model();
        QStringList rows;
        for (int r = 0; r < model->rowCount(); ++r)
            rows << model->index(r, toolbox::PartsListModel::References).data().toString() + " " +
                        model->index(r, toolbox::PartsListModel::Reading).data().toString() + " " +
                        model->index(r, toolbox::PartsListModel::State).data().toString();
        QCOMPARE(rows, (QStringList{QString::fromUtf8("C1 100 nF Tamam"),
                                    QString::fromUtf8("C101, C201 4,7 µF Tamam"),
                                    QString::fromUtf8("R1 4,7 kΩ Tamam"),
                                    QString::fromUtf8("R2 10 kΩ Takılmayacak"),
                                    QString::fromUtf8("R101, R201 10 kΩ Tamam"),
                                    QString::fromUtf8("R102, R202 47 kΩ ± %1 Tamam"),
                                    QString::fromUtf8("U1  Denetlenmedi")}));
        QVERIFY2(get<QLabel>("partsListStatus")->text().startsWith("board.kicad_sch: 10 parça"),
                 qPrintable(get<QLabel>("partsListStatus")->text()));
        QCOMPARE(get<QLabel>("partsListText")->text(), "board.kicad_sch");

        // Its sheets cannot be found from text dropped without a file: said, nothing listed.
        QFile top(":/schematics/board.kicad_sch");
        QVERIFY(top.open(QIODevice::ReadOnly));
        page->loadText(QString::fromUtf8(top.readAll()), QString::fromUtf8("Bırakılan liste"));
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(get<QLabel>("partsListStatus")->text(),
                 QString::fromUtf8("Bırakılan liste: amp.kicad_sch: okunamadı: alt sayfası olan "
                                   "şemayı dosya olarak açın"));
    }

    void partsListThatCannotBeRead() {
        auto &window = open();
        QVERIFY(!window.openPartsList("/nonexistent/liste.csv"));
        QVERIFY(get<QLabel>("partsListStatus")
                    ->text()
                    .startsWith(QString::fromUtf8("\"/nonexistent/liste.csv\": açılamadı")));
        auto *page = get<toolbox::PartsListPage>("partsListPage");
        page->loadText("\"Reference\",\"Footprint\"\n\"R1\",\"R_0603\"\n", "a.csv");
        QCOMPARE(page->model()->rowCount(), 0);
        QVERIFY(get<QLabel>("partsListStatus")->text().startsWith("a.csv: "));
    }

    void remembersInputs() {
        open();
        get<QLineEdit>("markingEdit")->setText("104");
        get<QComboBox>("kindChoice")->setCurrentIndex(2);
        m_window->close();
        open();
        QCOMPARE(get<QLineEdit>("markingEdit")->text(), "104");
        QCOMPARE(get<QComboBox>("kindChoice")->currentIndex(), 2);
    }

    // Every control the keyboard reaches on every page has a name a screen reader says.
    void everyControlNamed() {
        open();
        auto *pages = get<QTabWidget>("pages");
        for (int i = 0; i < pages->count(); ++i) {
            QWidget *page = pages->widget(i);
            pages->setCurrentIndex(i);
            for (QWidget *w : page->findChildren<QWidget *>()) {
                if (!w->isVisibleTo(page) || !(w->focusPolicy() & Qt::TabFocus) ||
                    w->focusProxy() || qobject_cast<QAbstractScrollArea *>(w->parentWidget()))
                    continue;
                // A spin box's or combo box's own line edit speaks for its box.
                if (qobject_cast<QLineEdit *>(w) && !w->objectName().size())
                    continue;
                QVERIFY2(!w->accessibleName().isEmpty() ||
                             (qobject_cast<QAbstractButton *>(w) &&
                              !static_cast<QAbstractButton *>(w)->text().isEmpty()),
                         qPrintable(page->objectName() + QLatin1Char('/') +
                                    QString::fromLatin1(w->metaObject()->className()) +
                                    QLatin1Char(' ') + w->objectName()));
            }
        }
    }

    void opensItsOwnAbout() {
        open();
        get<QAction>("aboutAction")->trigger();
        auto *about = get<QDialog>("aboutBox");
        QVERIFY(about->isVisible());
        QVERIFY(about->findChild<QWidget *>(QStringLiteral("aboutText")));
    }

    // Qt's own dialogs speak Turkish as the window does: a file dialog's buttons and captions, a
    // button box's standard buttons.
    void qtDialogsInTurkish() {
        QFileDialog dialog(nullptr, QStringLiteral("Parça listesi aç"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QDialogButtonBox box(QDialogButtonBox::Close | QDialogButtonBox::Yes |
                             QDialogButtonBox::No | QDialogButtonBox::Cancel);
        QStringList texts;
        for (const QWidget *parent :
             {static_cast<QWidget *>(&dialog), static_cast<QWidget *>(&box)}) {
            for (const QAbstractButton *b : parent->findChildren<QAbstractButton *>())
                texts << b->text().remove(QLatin1Char('&'));
            for (const QLabel *l : parent->findChildren<QLabel *>())
                texts << l->text().remove(QLatin1Char('&'));
        }
        for (const char *english :
             {"Save", "Cancel", "Close", "Yes", "No", "Look in:", "File name:", "Files of type:"})
            QVERIFY2(!texts.contains(QLatin1String(english)), english);
        QVERIFY2(texts.contains(QString::fromUtf8("İptal")), qPrintable(texts.join('|')));
    }

    // Ctrl+Q quits on every platform, Windows too, where Qt knows no standard quit key.
    void ctrlQQuits() {
        auto &window = open();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(get<QLineEdit>("markingEdit"), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(window.isHidden());
    }
};

QTEST_MAIN(TestToolbox)
#include "test_toolbox.moc"
