// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's frame, pages and timers, and the hidden About window, as TDirenc builds them
// on its own.
#include "fixture.h"

#include "app/about_window.h"
#include "capacitor/polyester_page.h"
#include "capacitor/trimmer_page.h"
#include "resistor/five_band_page.h"
#include "resistor/four_band_page.h"

#include "widgets/colour_panel.h"
#include "widgets/look.h"
#include "widgets/pictures.h"
#include <QDialog>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QTabBar>
#include <QTimer>

// Builds the application's window anew for each test and compares what it finds with literal
// expected values: sizes, captions, timers, fonts and pictures. Widgets are looked up by object
// name through the fixture held in m, which also turns pages, clicks panels and makes the window
// tick. Checks that depend on a page being on display therefore call showPage first. A function
// ending in _data fills a table, and the function of the same name then runs once for each row.
// Some tests first confirm their own precondition, such as a text wider than its box, so that the
// real check cannot pass for nothing.
class WindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Window> m;
private slots:
    // Qt Test calls this before each test function and again before each data row, so clicks or
    // page changes made by one run never reach the next.
    void init() { m = std::make_unique<Window>(); }
    // Runs even after a failed check has returned early from the test, so the old window is gone
    // before init builds the next one.
    void cleanup() { m.reset(); }

    void frame() {
        app::TDirenc &w = m->window();
        QCOMPARE(w.windowTitle(), QStringLiteral("Vakro v2.1"));
        QCOMPARE(w.size(), QSize(675, 427));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!w.windowIcon().isNull());
        auto *tabs = m->get<QTabWidget>("bsSkinPageControl1");
        QCOMPARE(tabs->geometry(), QRect(5, 6, 662, 415));
    }

    void pages() {
        auto *tabs = m->get<QTabWidget>("bsSkinPageControl1");
        const QStringList names{"bsSkinTabSheet1", "bsSkinTabSheet2", "bsSkinTabSheet3",
                                "bsSkinTabSheet7"};
        const QStringList captions{"4 Bantlı Direnç", "5 Bantlı Direnç", " Polyester Kondansatör ",
                                   "Trimer Kondansatör"};
        // Checked before the loop: a failed QCOMPARE leaves the function, so widget(i) is never
        // asked for a page that does not exist and would come back null.
        QCOMPARE(tabs->count(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(tabs->widget(i)->objectName(), names[i]);
            QCOMPARE(tabs->tabText(i), captions[i]);
        }
        QCOMPARE(tabs->currentIndex(), 0);
        auto *inner = m->get<QTabWidget>("bsSkinPageControl2");
        QCOMPARE(inner->parentWidget(), m->get("bsSkinTabSheet3"));
        QCOMPARE(inner->count(), 1);
        QCOMPARE(inner->widget(0)->objectName(), QStringLiteral("bsSkinTabSheet6"));
        QCOMPARE(inner->tabText(0), QStringLiteral("Kondansatör"));
        // Its tab row lies above the page's top edge.
        m->showPage(2);
        // Maps the bar's bottom edge into the parent's coordinates. A bar 20 pixels high placed at
        // y = -20 ends at 0 and passes; at y = -19 its last pixel row would show on the page, and
        // the check fails with 1.
        QVERIFY(inner->tabBar()
                    ->mapTo(inner->parentWidget(), QPoint(0, inner->tabBar()->height()))
                    .y() <= 0);
    }

    void timers() {
        const QList<QPair<QString, int>> expected{
            {"Timer1", 250}, {"Timer2", 250}, {"Timer5", 250}, {"Timer6", 2}, {"Timer7", 250}};
        for (const auto &[name, interval] : expected) {
            // Only direct children count, so a timer of the same name owned by a page or another
            // window would not satisfy the check.
            auto *t = m->window().findChild<QTimer *>(name, Qt::FindDirectChildrenOnly);
            QVERIFY2(t, qPrintable(name));
            QCOMPARE(t->interval(), interval);
            // Nothing in this test starts the timers, so they must already be running once the
            // fixture is built.
            QVERIFY(t->isActive());
        }
    }

    void startsEmpty() {
        // Ticks first, so the fields are checked in the state an update leaves and not only in the
        // one construction leaves.
        m->tick();
        for (const char *edit :
             {"edit1", "edit2", "edit3", "GEdit", "OEdit", "PEdit", "ToEdit", "editt1", "Editt4",
              "OOedit", "TOOedit", "bsskinedit26", "pFedit", "EditOhm", "ohm5"})
            QVERIFY2(m->text(edit).isEmpty(), edit);
        for (const char *bar :
             {"Panel4", "Panel7", "Panel46", "Panel89", "plabel4", "bsSkinStdLabel130"})
            QVERIFY2(!m->shown(bar), bar);
        QCOMPARE(m->text("ComboBox"), QStringLiteral("Seçiniz..."));
        QCOMPARE(m->text("Comboboxx"), QStringLiteral("Seçiniz..."));
    }

    void aboutWindow() {
        // The dialog is found without being opened, so it has to exist, hidden, from the moment
        // the main window is built.
        auto *about = m->get<QDialog>("Form2");
        QVERIFY(about->isHidden());
        QCOMPARE(about->windowTitle(), QStringLiteral("Program Hakkında"));
        QCOMPARE(about->size(), QSize(420, 526));
        QCOMPARE(about->minimumSize(), about->maximumSize());
        // Copies of one QIcon share their cache key, so differing keys show that the dialog has an
        // icon of its own and did not take over the main window's.
        QVERIFY(about->windowIcon().cacheKey() != m->window().windowIcon().cacheKey());
        auto group = [this](const char *name) { return m->about<QGroupBox>(name)->title(); };
        QCOMPARE(group("bsSkinGroupBox1"), QStringLiteral("...::  Vakro v2.1  ::..."));
        QCOMPARE(group("bsSkinGroupBox2"), QStringLiteral("...:: Açıklamalar ::..."));
        const QStringList features = m->about<QLabel>("FeatureList")->text().split('\n');
        // The count comes before the indexing below: with fewer than 18 lines the test stops here
        // instead of reading features[17] past the end.
        QCOMPARE(features.size(), 18);
        QCOMPARE(features[0],
                 QStringLiteral("     Verilen Renklere Göre Direncin Değerini Ohm'un Ast ve Üst "));
        QCOMPARE(features[8],
                 QStringLiteral("     Polyester Kondansatörün Değerlerini pF,nF,µF Cinsinden,"));
        QCOMPARE(features[17], QStringLiteral("Kapasitesini ve Çalışma Gerilimini Gösterir."));
        // Compares only the first line of the text, which is pushed to the right by 27 leading
        // spaces.
        QCOMPARE(m->about<QLabel>("ContentLabel")->text().section('\n', 0, 0),
                 QString(27, ' ') + QStringLiteral("4 ve 5 Bantlı Dirençlerin"));
        QStringList numbers;
        // Counts the numbering labels by how their text ends, since findChildren returns all
        // labels of the dialog, at whatever depth.
        for (auto *l : about->findChildren<QLabel *>())
            if (l->text().endsWith(QStringLiteral(")-")))
                numbers << l->text();
        QCOMPARE(numbers.size(), 10);
    }

    // Every named row of every table is built exactly once, in its own window, under the parent
    // its row names (a page's own rows under the page).
    void everyTableRowBuiltOnce_data() {
        QTest::addColumn<QString>("root");
        // A table travels as an untyped pointer and a count. The pointer is read only when the
        // test itself runs, after this function has returned, so the tables must outlive it.
        QTest::addColumn<const void *>("rows");
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<const void *>("panels");
        QTest::addColumn<qsizetype>("panelCount");
        // The typed spans make sure that control rows land in "rows" and panel rows in "panels";
        // the test casts the pointers back to exactly these types.
        auto row = [](const char *name, const char *root, std::span<const widgets::ControlRow> c,
                      std::span<const widgets::ColourPanelRow> p) {
            QTest::newRow(name) << QString::fromLatin1(root) << static_cast<const void *>(c.data())
                                << qsizetype(c.size()) << static_cast<const void *>(p.data())
                                << qsizetype(p.size());
        };
        row("four-band page", "bsSkinTabSheet1", resistor::FourBandPage::layout().controls,
            resistor::FourBandPage::layout().panels);
        row("five-band page", "bsSkinTabSheet2", resistor::FiveBandPage::layout().controls,
            resistor::FiveBandPage::layout().panels);
        row("polyester page", "bsSkinTabSheet3", capacitor::PolyesterPage::controlRows(),
            capacitor::PolyesterPage::panelRows());
        // An empty span gives a panel count of 0, so the test's panel loop does nothing for this
        // row.
        row("trimmer page", "bsSkinTabSheet7", capacitor::TrimmerPage::controlRows(), {});
        row("About window", "Form2", app::TForm2::controlRows(), {});
    }
    void everyTableRowBuiltOnce() {
        QFETCH(QString, root);
        QFETCH(const void *, rows);
        QFETCH(qsizetype, count);
        QFETCH(const void *, panels);
        QFETCH(qsizetype, panelCount);
        // The About window is a window of its own, so its rows are searched from there; the pages'
        // rows are searched from the main window. For "Form2", top and page are the same widget.
        QWidget *top = root == QLatin1String("Form2") ? m->get("Form2") : &m->window();
        QWidget *page = m->get(root.toLatin1().constData());
        // The nearest ancestor with a name of ours (Qt's own helpers are named "qt_...").
        auto namedParent = [](const QWidget *w) {
            // Starts at the parent, so a widget never counts as its own ancestor. Unnamed
            // containers and Qt's helpers, such as the stack inside a QTabWidget, are stepped
            // over; an empty string means no named ancestor was found.
            for (w = w->parentWidget(); w; w = w->parentWidget())
                if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                    return w->objectName();
            return QString();
        };
        auto once = [&](const char *name) -> QWidget * {
            QList<QWidget *> found;
            // findChildren also descends into dialogs owned by top. Comparing window() drops their
            // widgets, so a name used in both windows is not counted twice.
            for (QWidget *w : top->findChildren<QWidget *>(QString::fromLatin1(name)))
                if (w->window() == top)
                    found << w;
            // Zero and two matches both end in a null result and fail the caller; the warning
            // tells a missing widget from a duplicated one.
            if (found.size() != 1)
                qWarning("%s found %d times", name, int(found.size()));
            return found.size() == 1 ? found[0] : nullptr;
        };
        for (const auto &r : std::span(static_cast<const widgets::ControlRow *>(rows),
                                       static_cast<std::size_t>(count))) {
            // A row without a name cannot be looked up, so it is left out.
            if (!r.name)
                continue;
            QWidget *w = once(r.name);
            QVERIFY2(w, r.name);
            // A row with no parent name must sit under the page itself, so the page's own object
            // name is expected instead.
            QCOMPARE(namedParent(w), r.parent ? QString::fromLatin1(r.parent) : page->objectName());
        }
        for (const auto &p : std::span(static_cast<const widgets::ColourPanelRow *>(panels),
                                       static_cast<std::size_t>(panelCount))) {
            QWidget *w = once(p.name);
            QVERIFY2(w, p.name);
            // Here the direct parent is tested, with no stepping over containers: a panel wrapped
            // in another widget inside the group box would fail.
            QVERIFY2(qobject_cast<QGroupBox *>(w->parentWidget()), p.name);
        }
    }

    // A result longer than its box shows from its first digit.
    void longResultsFromTheFirstDigit() {
        m->showPage(1);
        m->clickAll({"Panel65", "Panel75", "Panel100", "Panel82"});
        m->tick();
        auto *pico = m->get<QLineEdit>("PPedit");
        QCOMPARE(pico->text(), QStringLiteral("999000000000000000000"));
        // Proves that the 21 digits really overflow the box; if they fitted, a cursor at 0 would
        // say nothing about which end is on show.
        QVERIFY(pico->fontMetrics().horizontalAdvance(pico->text()) > pico->width());
        // QLineEdit::setText leaves the cursor at the end and the box scrolls to it, showing the
        // last digits. A cursor at 0 keeps the first digit in view.
        QCOMPARE(pico->cursorPosition(), 0);
    }

    // Every caption fits its control in the face the window chose, whatever fonts the system
    // has: a face drawing larger or bolder than designed (a bitmap "MS Sans Serif", a
    // substitute) clips "Kahverengi" in the colour columns or "MegaOhm" over its box.
    void noCaptionClipped() {
        auto *tabs = m->get<QTabWidget>("bsSkinPageControl1");
        // Misfits are collected rather than failing at the first, so one run reports them all.
        QStringList clipped;
        auto check = [&](const QWidget *w, const QFont &font, const QString &text, QSize room) {
            // With TextShowMnemonic the "&" that marks a shortcut letter takes no room, just as it
            // is not drawn.
            const QSize needed = QFontMetrics(font).size(Qt::TextShowMnemonic, text);
            if (needed.width() > room.width() || needed.height() > room.height())
                clipped << QStringLiteral("%1 (%2 × %3 in %4 × %5): %6")
                               .arg(w->objectName())
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(room.width())
                               .arg(room.height())
                               .arg(text);
        };
        for (int i = 0; i < tabs->count(); ++i) {
            // Widgets on a page that is not current are not visible, so without this the loop
            // below would skip them and the test would pass unmeasured.
            m->showPage(i);
            const auto children = tabs->widget(i)->findChildren<QWidget *>();
            for (QWidget *w : children) {
                if (!w->isVisible())
                    continue;
                if (auto *label = qobject_cast<QLabel *>(w)) {
                    // Measuring rich text this way would count its tags as drawn letters.
                    if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
                        continue;
                    // A wrapped label has no fixed text width: what matters is whether the height
                    // it needs at its present width fits.
                    if (label->wordWrap()) {
                        if (label->heightForWidth(label->width()) > label->height())
                            clipped << label->objectName() + ": " + label->text();
                        continue;
                    }
                    // The label's margin applies on both sides and is not part of contentsRect: a
                    // margin of 3 takes 6 pixels from width and height alike.
                    const int margin = 2 * label->margin();
                    check(label, label->font(), label->text(),
                          label->contentsRect().size() - QSize(margin, margin));
                } else if (auto *panel = qobject_cast<widgets::ColourPanel *>(w)) {
                    // Measured in bold whatever weight the panel's font has, so the caption must
                    // fit in its bold form too.
                    QFont bold = panel->font();
                    bold.setBold(true);
                    check(panel, bold, panel->text(), panel->size() - QSize(2, 0));
                } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
                    // A title's height is the frame's business; only its width can clip.
                    check(box, box->font(), box->title(), QSize(box->width() - 8, QWIDGETSIZE_MAX));
                }
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }

    void tabRowIsTwentyPixelsHigh() {
        QTabBar *bar = m->get<QTabWidget>("bsSkinPageControl1")->tabBar();
        // The loop passes on an empty bar; that there are four tabs is checked in pages().
        for (int i = 0; i < bar->count(); ++i)
            QCOMPARE(bar->tabRect(i).height(), 20);
    }

    // A family installed only as a bitmap face (as Windows ships "MS Sans Serif") is passed
    // over: at our sizes it draws larger and bolder, lacks Turkish letters and puts no text in a
    // PDF.
    void bitmapFacesNeverChosen() {
#ifdef Q_OS_WIN
        QSKIP("Windows loads no BDF font from memory");
#endif
        QFile file(QStringLiteral(":/fonts/bitmap_face.bdf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Returns -1 when the data holds no usable font. The family stays registered for the rest
        // of the process, so later tests run with it present.
        QVERIFY(QFontDatabase::addApplicationFontFromData(file.readAll()) >= 0);
        const QString bitmap = QStringLiteral("Vakro Bitmap Face");
        QVERIFY(QFontDatabase::hasFamily(bitmap));
        // Confirms that the face is known yet not scalable. Otherwise the next check could pass
        // merely because the family is missing.
        QVERIFY(!QFontDatabase::isSmoothlyScalable(bitmap));
        QCOMPARE(widgets::firstOutlineFamily({bitmap}), QStringLiteral("Liberation Sans"));
        // A rejected family does not end the search: the next one in the list is tried before the
        // fallback is used.
        QCOMPARE(widgets::firstOutlineFamily({bitmap, QStringLiteral("Liberation Mono")}),
                 QStringLiteral("Liberation Mono"));
        QVERIFY(QFontDatabase::isSmoothlyScalable(widgets::sansFamily()));
        QVERIFY(QFontDatabase::isSmoothlyScalable(widgets::arialFamily()));
    }

    // Where "MS Sans Serif" or "Arial" is missing, the controls get Liberation Sans, which has
    // their metrics, rather than whatever fontconfig would substitute.
    void fontsFallBackToLiberationSans_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("wanted");
        QTest::newRow("a label in MS Sans Serif") << "label1"
                                                  << "MS Sans Serif";
        QTest::newRow("a result in Arial") << "OOedit"
                                           << "Arial";
        QTest::newRow("the tab row in Arial") << "bsSkinPageControl1"
                                              << "Arial";
    }
    void fontsFallBackToLiberationSans() {
        QFETCH(QString, control);
        QFETCH(QString, wanted);
        QWidget *w = m->get(control.toLatin1().constData());
        // The font in question is that of the tab captions, so the bar is examined instead of the
        // tab widget around it.
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            w = tabs->tabBar();
        // Worked out from the fonts of the machine running the test, so it holds with and without
        // them: where Arial is missing or only a bitmap, Liberation Sans is expected.
        const QString expected =
            QFontDatabase::hasFamily(wanted) && QFontDatabase::isSmoothlyScalable(wanted)
                ? wanted
                : QStringLiteral("Liberation Sans");
        // QFontInfo reports the family actually matched; the widget's font alone would only repeat
        // the name that was asked for.
        QCOMPARE(QFontInfo(w->font()).family(), expected);
    }

    // The five-band page writes its band and result texts in 14-pixel Arial, the four-band page
    // in the window's font.
    void fiveBandEditsInArial14() {
        // pixelSize() is -1 for a font set in points, and pointSize() is -1 for one set in pixels,
        // so these checks fix the unit as well as the number.
        for (const char *edit : {"editt1", "Editt4", "OOedit", "TOOedit"})
            QCOMPARE(m->get(edit)->font().pixelSize(), 14);
        QCOMPARE(m->get("edit1")->font().pointSize(), 8);
    }

    // The trimmer pictures are BMPs without transparency: their white background is drawn
    // transparent.
    void trimmerPicturesDropTheirWhite() {
        const QImage drawn = widgets::picture(QStringLiteral("TK1"), true).toImage();
        // The stored picture has no alpha and a white corner, so the transparency found below can
        // only come from widgets::picture.
        QVERIFY(!QImage(QStringLiteral(":/TK1")).hasAlphaChannel());
        QCOMPARE(QImage(QStringLiteral(":/TK1")).pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(drawn.pixelColor(0, 0).alpha(), 0);
        // An opaque centre shows that the background was removed and not the whole drawing.
        QCOMPARE(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2).alpha(), 255);
    }

    // Run with QT_SCALE_FACTOR=2 (CTest's window_scaled): the drawings made at twice the size.
    void scaledPictures() {
        if (qApp->devicePixelRatio() < 2)
            QSKIP("only on a screen scaled by two");
        const QPixmap resistor = widgets::picture(QStringLiteral("resistor"), true);
        QCOMPARE(resistor.devicePixelRatio(), 2.0);
        // QPixmap::size() counts device pixels: a 100 × 40 picture becomes 200 × 80 and, with the
        // ratio of 2, still takes up 100 × 40 in the layout.
        QCOMPARE(resistor.size(), QImage(QStringLiteral(":/resistor")).size() * 2);
        // A picture without a sharper drawing keeps its own.
        QCOMPARE(widgets::picture(QStringLiteral("TK1"), true).devicePixelRatio(), 1.0);
    }

    void picturesAreCompiledIn() {
        // A wrong resource path gives a null pixmap and no error, so a picture left out of the
        // build would otherwise just not be drawn.
        for (const char *name :
             {":/resistor", ":/resistor_symbol", ":/about_button", ":/TK1", ":/TK7"})
            QVERIFY2(!QPixmap(QString::fromLatin1(name)).isNull(), name);
        QCOMPARE(QImage(":/TK1").size(), QSize(179, 149));
        QCOMPARE(QImage(":/TK6").size(), QSize(178, 157));
    }
};

// Supplies main() with an application object and runs the private slots. The class is declared in
// a .cpp file, so its moc output has to be included below.
QTEST_MAIN(WindowTest)
#include "test_window.moc"
