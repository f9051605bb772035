// SPDX-License-Identifier: GPL-3.0-or-later
// The polyester reader and the trimmer look-up driven as a user would.
#include "fixture.h"

#include <QClipboard>

#include "widgets/pictures.h"

namespace {
// polyesterClear walks these names and expects an empty text in each. pFedit, nFedit and ufEdit
// hold the calculated value; others hold a band's digit, colour name, tolerance or voltage. A text
// widget added to the reader needs its name here, or clearing it goes unchecked.
const char *const kPolyesterTexts[] = {
    "bsskinedit26", "bsskinedit27", "bsskinedit28", "pFedit",   "nFedit",
    "ufEdit",       "bsskinedit32", "bsSkinEdit33", "Label107", "Label108",
    "Label109",     "Label110",     "Label111"};
// The fills of the drawn bands. The tests show Panel230 following the first digit, Panel233 the
// tolerance and Panel234 the voltage.
const char *const kStripes[] = {"Panel230", "Panel231", "Panel232", "Panel233", "Panel234"};
} // namespace

// Two groups of tests share one Window per test. In the polyester tests a click on a colour panel
// sets its edit, label and stripe at once, while the calculated capacitance is read after tick().
// The trimmer tests choose a type and then a colour, and likewise call tick() before reading "pf"
// and "deger". Expected numbers are texts with a decimal comma, so formatting is tested along with
// the value.
class CapacitorPages : public QObject {
    Q_OBJECT
    std::unique_ptr<Window> m;

    // Puts a text into the edit field without going through the list, so that a colour the list
    // does not hold can be tried. QComboBox ignores setEditText on a box that is not editable.
    void pickColour(const QString &colour) {
        auto *combo = m->get<QComboBox>("combobox2");
        combo->setEditText(colour);
    }

private slots:
    // Qt Test calls this before each test function and before each data row, so no band or trimmer
    // chosen earlier carries over. Page 2 is where the polyester tests work; trimmer tests that
    // need their own page switch to page 3 themselves.
    void init() {
        m = std::make_unique<Window>();
        m->showPage(2);
    }
    // Runs after a failed test too, and destroys the window before the next init() builds another,
    // so two windows with the same widget names never exist together.
    void cleanup() { m.reset(); }

    // Each row names one panel for the first digit, one for the second and one for the multiplier,
    // in that order. The value is the two digits times the multiplier: yellow 4, violet 7 and
    // orange x1000 give 47000 pF, which is 47 nF or 0,047 µF.
    void polyesterReadings_data() {
        QTest::addColumn<QStringList>("panels");
        QTest::addColumn<QStringList>("capacitance"); // pF, nF, µF
        // Digits 0 and 0 are a value, not a missing one: the three edits show "0" and do not stay
        // empty.
        QTest::newRow("black black orange")
            << QStringList{"Panel237", "Panel247", "Panel257"} << QStringList{"0", "0", "0"};
        // A leading zero is dropped: 04 x 1000 reads "4000", not "04000".
        QTest::newRow("black yellow orange")
            << QStringList{"Panel237", "Panel251", "Panel257"} << QStringList{"4000", "4", "0,004"};
        QTest::newRow("yellow violet orange") << QStringList{"Panel241", "Panel254", "Panel257"}
                                              << QStringList{"47000", "47", "0,047"};
        // 10 x 10000 pF. The µF text ends at "0,1", without trailing zeros.
        QTest::newRow("brown black yellow") << QStringList{"Panel238", "Panel247", "Panel258"}
                                            << QStringList{"100000", "100", "0,1"};
        // 99 x 100000 pF, the top of the range. Seven digits must come out plain, with no exponent
        // and no grouping.
        QTest::newRow("largest: white white green")
            << QStringList{"Panel246", "Panel256", "Panel259"}
            << QStringList{"9900000", "9900", "9,9"};
    }
    void polyesterReadings() {
        QFETCH(QStringList, panels);
        QFETCH(QStringList, capacitance);
        m->clickAll(panels);
        // The calculated edits are filled on the tick, not by the clicks, so reading them before
        // this line would find no result.
        m->tick();
        // The names stand in the order of the capacitance column: pF, nF, µF.
        QCOMPARE(m->texts({"pFedit", "nFedit", "ufEdit"}), capacitance);
    }

    // Follows one reading through its stages: two bands, then the multiplier, then a changed first
    // band, without clearing in between.
    void polyesterBandChanges() {
        m->clickAll({"Panel241", "Panel254"});
        // Read before any tick, because digits and colour names must follow the click itself. The
        // parentheses around the expected list are needed: the preprocessor would otherwise split
        // the braces at their commas into extra macro arguments.
        QCOMPARE(m->texts({"bsskinedit26", "bsskinedit27", "Label111", "Label110"}),
                 (QStringList{"4", "7", "Sarı", "Mor"}));
        QCOMPARE(m->fill("Panel230"), rgb(0xFFFF00));
        m->tick();
        // Two digits without a multiplier are no value yet, so even after a tick the result stays
        // empty and does not show 47.
        QVERIFY(m->text("pFedit").isEmpty());
        m->click("Panel257");
        m->tick();
        QCOMPARE(m->text("pFedit"), QStringLiteral("47000"));
        m->click("Panel239"); // band 1 to red
        QCOMPARE(m->fill("Panel230"), rgb(0xFF0000));
        QCOMPARE(m->text("Label111"), QStringLiteral("Kırmızı"));
        m->tick();
        // Just the first digit was replaced; violet and orange still count, so 27 x 1000.
        QCOMPARE(m->text("pFedit"), QStringLiteral("27000"));
    }

    // Tolerance and voltage go straight to their edits; film capacitors mark ±5 % green.
    void toleranceAndVoltage_data() {
        // One click has three visible effects, and the columns describe them: the stripe and its
        // fill, the label with the colour's name, and the edit with the marking's text.
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("stripe");
        // The fills in the rows carry the suffix u because Qt Test checks the type of each cell
        // against its column; a plain int literal would not fit an unsigned column.
        QTest::addColumn<unsigned>("fill");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("labelText");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::newRow("black ±20 %") << "Panel260"
                                     << "Panel233" << 0x000000u << "Label108"
                                     << "Siyah"
                                     << "bsskinedit32"
                                     << "± % 20 Tolerans";
        // The fill is compared exactly, so a different shade of green fails this row.
        QTest::newRow("green ±5 %") << "Panel262"
                                    << "Panel233" << 0x1AC606u << "Label108"
                                    << "Yeşil"
                                    << "bsskinedit32"
                                    << "± % 5 Tolerans";
        QTest::newRow("white ±10 %") << "Panel261"
                                     << "Panel233" << 0xFFFFFFu << "Label108"
                                     << "Beyaz"
                                     << "bsskinedit32"
                                     << "± % 10 Tolerans";
        QTest::newRow("brown 100 V") << "Panel263"
                                     << "Panel234" << 0x800000u << "Label107"
                                     << "Kahverengi"
                                     << "bsSkinEdit33"
                                     << "100 V";
        QTest::newRow("red 250 V") << "Panel264"
                                   << "Panel234" << 0xFF0000u << "Label107"
                                   << "Kırmızı"
                                   << "bsSkinEdit33"
                                   << "250 V";
        QTest::newRow("yellow 400 V") << "Panel265"
                                      << "Panel234" << 0xFFFF00u << "Label107"
                                      << "Sarı"
                                      << "bsSkinEdit33"
                                      << "400 V";
    }
    // Clicks a single tolerance or voltage panel in a fresh window, so whatever appears comes from
    // that panel alone.
    void toleranceAndVoltage() {
        QFETCH(QString, panel);
        QFETCH(QString, stripe);
        QFETCH(unsigned, fill);
        QFETCH(QString, label);
        QFETCH(QString, labelText);
        QFETCH(QString, edit);
        QFETCH(QString, text);
        // The pointer comes from a temporary byte array that lives until the end of this
        // statement. Keeping it in a variable for later lines would leave it dangling.
        m->click(panel.toLatin1().constData());
        QCOMPARE(m->fill(stripe.toLatin1().constData()), rgb(fill));
        QCOMPARE(m->text(label.toLatin1().constData()), labelText);
        QCOMPARE(m->text(edit.toLatin1().constData()), text);
        m->tick();
        // A tolerance or a voltage alone must not start a calculation.
        QVERIFY(m->text("pFedit").isEmpty());
    }

    // Sets the digits, multiplier, tolerance and voltage first, so that the button has something
    // to remove in each group.
    void polyesterClear() {
        m->clickAll({"Panel241", "Panel254", "Panel257", "Panel262", "Panel264"});
        m->tick();
        // Shows that a value was there before; otherwise the checks for empty texts could pass
        // without the button doing anything.
        QCOMPARE(m->text("ufEdit"), QStringLiteral("0,047"));
        m->click("bsSkinButton5");
        // The name is passed as the message, since a failure inside the loop would not otherwise
        // tell which widget kept its text.
        for (const char *name : kPolyesterTexts)
            QVERIFY2(m->text(name).isEmpty(), name);
        // 0xE4E1E8 is the fill of a stripe without a band colour, so a cleared stripe goes back to
        // it.
        for (const char *stripe : kStripes)
            QCOMPARE(m->fill(stripe), rgb(0xE4E1E8));
        // A second tick catches a clear that empties the texts but keeps the chosen bands: the
        // calculation would then bring 47000 back.
        m->tick();
        QVERIFY(m->text("pFedit").isEmpty());
    }

    // A band edit holding a band's text keeps it against typing, deleting and pasting, and is
    // no Tab stop.
    void polyesterEditsTakeNoKeys() {
        // Gives the edit the text "4", which the keys below must leave alone.
        m->click("Panel241");
        auto *edit = m->get<QLineEdit>("bsskinedit26");
        QTest::mouseClick(edit, Qt::LeftButton);
        // The clipboard needs a known text that differs from "4", or a paste that got through
        // could go unnoticed.
        QApplication::clipboard()->setText(QStringLiteral("9"));
        for (auto key : {Qt::Key_7, Qt::Key_Backspace, Qt::Key_Delete})
            QTest::keyClick(edit, key);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // Cutting is tried last; the single comparison after it covers typing, deleting, pasting
        // and cutting together.
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("4"));
        // focusPolicy is a set of bits, so just the Tab bit is tested; focus by mouse click
        // remains allowed.
        QVERIFY(!(edit->focusPolicy() & Qt::TabFocus));
    }

    // Stays on the page that init() shows, so the starting type, its colours and the first result
    // must be there without the trimmer page having been opened.
    void trimmerStart() {
        QCOMPARE(m->text("ComboBox1"), QStringLiteral("Minyatür CV Seramik Trimer"));
        auto *colours = m->get<QComboBox>("combobox2");
        QStringList items;
        for (int i = 0; i < colours->count(); ++i)
            items << colours->itemText(i);
        // Order matters as well as content: the first colour of the list is the one selected at
        // the start.
        QCOMPARE(items, (QStringList{"Kırmızı", "Renksiz", "Mavi", "Sarı", "Yeşil"}));
        QCOMPARE(colours->currentText(), QStringLiteral("Kırmızı"));
        m->tick();
        QCOMPARE(m->text("pf"), QStringLiteral("1,5..6 pf"));
        QCOMPARE(m->text("deger"), QStringLiteral("200 Vdc"));
    }

    // One row for each pair of type and colour. The colour alone decides nothing: "Mavi" is
    // 3,5..20 pf in the first type and 1,5..5 pf in the second. Where a type has the same colour
    // twice, the suffix "(2)" tells them apart, as with "Sarı" at 2..10 pf and "Sarı(2)" at
    // 5,5..65 pf. The voltage can differ within a type too.
    void trimmerRows_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("capacitance");
        QTest::addColumn<QString>("voltage");
        const char *rows[][4] = {
            {"Minyatür CV Seramik Trimer", "Kırmızı", "1,5..6 pf", "200 Vdc"},
            {"Minyatür CV Seramik Trimer", "Renksiz", "2,8..12,5 pf", "200 Vdc"},
            {"Minyatür CV Seramik Trimer", "Mavi", "3,5..20 pf", "200 Vdc"},
            {"Minyatür CV Seramik Trimer", "Sarı", "5..30 pf", "200 Vdc"},
            {"Minyatür CV Seramik Trimer", "Yeşil", "5,5..50 pf", "200 Vdc"},
            {"Minyatür Seramik Trimer", "Mavi", "1,5..5 pf", "100 Vdc"},
            {"Minyatür Seramik Trimer", "Beyaz", "3..11 pf", "100 Vdc"},
            {"Minyatür Seramik Trimer", "Kırmızı", "4,2..20 pf", "100 Vdc"},
            {"Minyatür Seramik Trimer", "Yeşil", "5,2..30 pf", "100 Vdc"},
            {"Minyatür Seramik Trimer", "Turuncu", "6..50 pf", "50 Vdc"},
            {"Minyatür Tek Turlu Trimer", "Sarı", "2..10 pf", "100 Vdc"},
            {"Minyatür Tek Turlu Trimer", "Yeşil", "2..22 pf", "100 Vdc"},
            {"Minyatür Tek Turlu Trimer", "Sarı(2)", "5,5..65 pf", "100 Vdc"},
            {"Minyatür Trimer (5mm)", "Sarı", "1,4..10 pf", "150 Vdc"},
            {"Minyatür Trimer (5mm)", "Yeşil", "3,5..20 pf", "150 Vdc"},
            {"Yüzey Temaslı Seramik Kondansatör (2mm)", "Beyaz", "1,4..3 pf", "25 Vdc"},
            {"Yüzey Temaslı Seramik Kondansatör (2mm)", "Açık Yeşil", "2,5..6 pf", "25 Vdc"},
            {"Yüzey Temaslı Seramik Kondansatör (2mm)", "Açık Yeşil(2)", "3..10 pf", "25 Vdc"},
            {"Yüzey Temaslı Seramik Kondansatör (2mm)", "Kahverengi", "4,5..20 pf", "25 Vdc"},
            {"Yüzey Temaslı Seramik Kondansatör (3mm)", "Kahverengi", "1,4..3 pf", "100 Vdc"},
            {"Yüzey Temaslı Seramik Kondansatör (3mm)", "Mavi", "2..6 pf", "100 Vdc"},
            {"Yüzey Temaslı Seramik Kondansatör (3mm)", "Beyaz", "3..10 pf", "100 Vdc"},
            {"Yüzey Temaslı Seramik Kondansatör (3mm)", "Kırmızı", "5..20 pf", "100 Vdc"},
            {"Yüzey Temaslı Seramik Kondansatör (4mm)", "Kahverengi", "1,4..3 pf", "100 Vdc"},
            {"Yüzey Temaslı Seramik Kondansatör (4mm)", "Mavi", "2..6 pf", "100 Vdc"},
            {"Yüzey Temaslı Seramik Kondansatör (4mm)", "Beyaz", "3..10 pf", "100 Vdc"},
            {"Yüzey Temaslı Seramik Kondansatör (4mm)", "Kırmızı", "4,5..20 pf", "100 Vdc"},
            {"Yüzey Temaslı Seramik Kondansatör (4mm)", "Yeşil", "6,5..30 pf", "100 Vdc"},
            {"Yüzey Temaslı Seramik Kondansatör (4mm)", "Sarı", "8,5..40 pf", "100 Vdc"},
            {"Yüzey Temaslı Seramik Kondansatör (4mm)", "Siyah", "4..25 pf", "50 Vdc"},
            {"Yüzey Temaslı Seramik Kondansatör (4mm)", "Siyah(2)", "7..50 pf", "50 Vdc"},
        };
        // The tag joins type and colour, as colours repeat between types and would not identify a
        // failing row.
        for (const auto &r : rows)
            QTest::addRow("%s / %s", r[0], r[1])
                << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]) << QString::fromUtf8(r[2])
                << QString::fromUtf8(r[3]);
    }
    // The type has to be chosen before the colour, because a change of type brings its own list of
    // colours.
    void trimmerRows() {
        QFETCH(QString, type);
        QFETCH(QString, colour);
        QFETCH(QString, capacitance);
        QFETCH(QString, voltage);
        m->showPage(3);
        m->choose("ComboBox1", type);
        m->choose("combobox2", colour);
        // Checked ahead of the tick, so that a colour that could not be selected is reported as
        // such and not as a wrong capacitance.
        QCOMPARE(m->text("combobox2"), colour);
        m->tick();
        QCOMPARE(m->text("pf"), capacitance);
        QCOMPARE(m->text("deger"), voltage);
    }

    // The counts match the rows of trimmerRows_data: 5, 5, 3, 2, 4, 4 and 8 colours. A colour
    // added to a type there changes its count here.
    void trimmerTypeChange_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("colours");
        QTest::addColumn<QString>("first");
        QTest::newRow("CV") << "Minyatür CV Seramik Trimer"
                            << "TK6" << 5 << "Kırmızı";
        QTest::newRow("ceramic") << "Minyatür Seramik Trimer"
                                 << "TK7" << 5 << "Mavi";
        QTest::newRow("single turn") << "Minyatür Tek Turlu Trimer"
                                     << "TK5" << 3 << "Sarı";
        QTest::newRow("5 mm") << "Minyatür Trimer (5mm)"
                              << "TK4" << 2 << "Sarı";
        QTest::newRow("2 mm") << "Yüzey Temaslı Seramik Kondansatör (2mm)"
                              << "TK1" << 4 << "Beyaz";
        QTest::newRow("3 mm") << "Yüzey Temaslı Seramik Kondansatör (3mm)"
                              << "TK3" << 4 << "Kahverengi";
        QTest::newRow("4 mm") << "Yüzey Temaslı Seramik Kondansatör (4mm)"
                              << "TK2" << 8 << "Kahverengi";
    }
    void trimmerTypeChange() {
        QFETCH(QString, type);
        QFETCH(QString, picture);
        QFETCH(int, colours);
        QFETCH(QString, first);
        m->showPage(3);
        // Start from another type, so that every row is a real change.
        m->choose("ComboBox1", QStringLiteral("Minyatür Trimer (5mm)"));
        m->choose("ComboBox1", type);
        QCOMPARE(m->get<QComboBox>("combobox2")->count(), colours);
        // After a change of type the first colour of the new list is selected, and no colour of
        // the former type stays behind.
        QCOMPARE(m->text("combobox2"), first);
        const QImage shown = m->get<QLabel>("Image6")->pixmap().toImage();
        QCOMPARE(shown, widgets::picture(picture, true).toImage());
        // The comparison above goes through widgets::picture on both sides and would not notice
        // scaling done there. Loading the resource directly pins the shown size to that of the
        // file.
        QCOMPARE(shown.size(), QImage(":/" + picture).size());
    }

    // The picture of a type chosen while another page shows is there when the page shows.
    void trimmerPictureWhenShown() {
        // The window still shows page 2 here, so the choice is made while the label is out of
        // sight.
        m->choose("ComboBox1", QStringLiteral("Minyatür Seramik Trimer"));
        m->showPage(3);
        QCOMPARE(m->get<QLabel>("Image6")->pixmap().toImage(),
                 widgets::picture(QStringLiteral("TK7"), true).toImage());
    }

    // A colour text of no row of the chosen type empties the results instead of leaving those
    // of another trimmer; the next match fills them again.
    void trimmerNoMatch_data() {
        QTest::addColumn<QString>("text");
        // "Mavi" exists in several types, but "Minyatür Trimer (5mm)" has just "Sarı" and "Yeşil".
        // A search that ignored the type would find a value.
        QTest::newRow("a colour of other types only") << "Mavi";
        // While the text stands in the box, matching is exact: neither letter case nor a trailing
        // blank is forgiven.
        QTest::newRow("other letter case") << "sarı";
        QTest::newRow("trailing blank") << "Sarı ";
        QTest::newRow("empty") << "";
        // Ten thousand copies of one letter, to show that length and script make no difference to
        // a text without a match.
        QTest::newRow("long text of another script") << QString(10000, QChar(0x0634));
    }
    void trimmerNoMatch() {
        QFETCH(QString, text);
        m->showPage(3);
        m->choose("ComboBox1", QStringLiteral("Minyatür Trimer (5mm)"));
        m->tick();
        // A result must be on show first, or the empty texts below would prove nothing.
        QCOMPARE(m->text("pf"), QStringLiteral("1,4..10 pf"));
        pickColour(text);
        m->tick();
        QVERIFY(m->text("pf").isEmpty());
        QVERIFY(m->text("deger").isEmpty());
        // The empty state must not stick: a valid colour brings the results back without choosing
        // the type again.
        pickColour(QStringLiteral("Yeşil"));
        m->tick();
        QCOMPARE(m->text("pf"), QStringLiteral("3,5..20 pf"));
        QCOMPARE(m->text("deger"), QStringLiteral("150 Vdc"));
    }

    void trimmerTyping() {
        m->showPage(3);
        auto *combo = m->get<QComboBox>("combobox2");
        // Empties the selected colour so that the typed letters begin the text.
        combo->lineEdit()->clear();
        m->window().activateWindow();
        combo->setFocus();
        // A widget gets the keyboard focus only in an active window, and activation can arrive
        // later through the event loop, hence the retrying check.
        QTRY_VERIFY(combo->hasFocus());
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("Ye"));
        // Completion offers the type's own colour.
        QCOMPARE(combo->currentText(), QStringLiteral("Yeşil"));
        m->tick();
        // The completed text counts as a full match: "Yeşil" of the starting type is 5,5..50 pf,
        // although just two letters were typed.
        QCOMPARE(m->text("pf"), QStringLiteral("5,5..50 pf"));
    }

    // A colour typed in another letter case is spelt as the list spells it when the box is left
    // (here by switching pages), and then read; while it is typed it matches nothing.
    void trimmerColourCaseWhenLeft_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("capacitance");
        QTest::newRow("lower case") << "Minyatür CV Seramik Trimer"
                                    << "renksiz"
                                    << "Renksiz"
                                    << "2,8..12,5 pf";
        // The hard case of the Turkish alphabet: ordinary lower-casing turns "I" into "i", not
        // into "ı", so a plain comparison without case would not bring "SARI" to "Sarı".
        QTest::newRow("upper case, Turkish dotless i") << "Minyatür CV Seramik Trimer"
                                                       << "SARI"
                                                       << "Sarı"
                                                       << "5..30 pf";
        // The suffix has to survive the correction; settling for "Sarı" would give 2..10 pf.
        QTest::newRow("second variant") << "Minyatür Tek Turlu Trimer"
                                        << "sarı(2)"
                                        << "Sarı(2)"
                                        << "5,5..65 pf";
        // Dotted "i" is accepted for dotless "ı", for keyboards without the Turkish letter.
        QTest::newRow("without Turkish letters") << "Minyatür Seramik Trimer"
                                                 << "kirmizi"
                                                 << "Kırmızı"
                                                 << "4,2..20 pf";
    }
    void trimmerColourCaseWhenLeft() {
        QFETCH(QString, type);
        QFETCH(QString, typed);
        QFETCH(QString, listed);
        QFETCH(QString, capacitance);
        m->showPage(3);
        m->choose("ComboBox1", type);
        auto *combo = m->get<QComboBox>("combobox2");
        m->window().activateWindow();
        combo->setFocus();
        QTRY_VERIFY(combo->hasFocus());
        // Selects the present colour so that typing replaces it and does not add to it.
        combo->lineEdit()->selectAll();
        m->type("combobox2", typed);
        // No correction may happen while the box has the focus, or it would change the text under
        // the user's fingers.
        QCOMPARE(combo->currentText(), typed);
        // Leaving the page takes the focus from the box, which is the moment the spelling is
        // corrected. The next line makes sure that the focus really went.
        m->showPage(0);
        QVERIFY(!combo->hasFocus());
        QCOMPARE(combo->currentText(), listed);
        // The tick comes after the correction, so the result is looked up with the listed
        // spelling.
        m->tick();
        QCOMPARE(m->text("pf"), capacitance);
    }
};

// Creates the QApplication that widgets and the clipboard need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(CapacitorPages)
#include "test_capacitor_pages.moc"
