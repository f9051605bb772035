// SPDX-License-Identifier: GPL-3.0-or-later
// What a desktop user expects beyond the readings: screen-reader names for panels, bars, markers
// and captioned boxes, and results that can be selected and copied.
#include "fixture.h"

#include "widgets/colour_panel.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QFocusFrame>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>

class DesktopTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Window> m;

    // WCAG's contrast ratio of two colours.
    static double contrast(const QColor &a, const QColor &b) {
        auto luminance = [](const QColor &c) {
            auto channel = [](double v) {
                return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
                   0.0722 * channel(c.blueF());
        };
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    static QString accessible(QWidget *w, QAccessible::Text what) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        return iface ? iface->text(what) : QStringLiteral("<none>");
    }

private slots:
    void init() { m = std::make_unique<Window>(); }
    void cleanup() { m.reset(); }

    void accessibleNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("colour panel, four bands") << "Panel16"
                                                  << "1. bant: Sarı";
        QTest::newRow("colourless tolerance panel") << "Panel88"
                                                    << "5. bant: Renksiz";
        QTest::newRow("polyester panel") << "Panel262"
                                         << "4. bant: Yeşil";
        QTest::newRow("preview bar") << "Panel7"
                                     << "4. bant çubuğu";
        QTest::newRow("band marker") << "bsSkinStdLabel128"
                                     << "3. bant numarası";
        QTest::newRow("polyester stripe") << "Panel230"
                                          << "1. bant şeridi";
        QTest::newRow("result box by its caption") << "KEdit"
                                                   << "KiloOhm :";
        QTest::newRow("five-band result box") << "MMiedit"
                                              << "MiliOhm :";
        QTest::newRow("capacitance box") << "ufEdit"
                                         << "µF - MikroFarat";
        QTest::newRow("finder value box") << "ohm5"
                                          << "Değeri :";
    }
    void accessibleNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QCOMPARE(accessible(m->get(control.toLatin1().constData()), QAccessible::Name), name);
    }

    // The caption is also the box's label relation, which Linux screen readers follow (an
    // editable combo box names itself by its text there).
    void captionsLabelTheirBoxes_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::newRow("result box") << "GGedit"
                                    << "GigaOhm :";
        QTest::newRow("tolerance box") << "Comboboxx"
                                       << "Tolerans :";
        QTest::newRow("trimmer colour box") << "combobox2"
                                            << "Kondansatörde mevcut olan Renk  :";
    }
    void captionsLabelTheirBoxes() {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QAccessibleInterface *iface =
            QAccessible::queryAccessibleInterface(m->get(control.toLatin1().constData()));
        QVERIFY(iface);
        QStringList labels;
        for (const auto &[other, relation] : iface->relations(QAccessible::Label))
            labels << other->text(QAccessible::Name);
        QVERIFY2(labels.contains(caption), qPrintable(labels.join(" | ")));
    }

    void resultReadsWithItsValue() {
        m->clickAll({"Panel16", "Panel29", "Panel34"});
        m->tick();
        QCOMPARE(m->text("KEdit"), QStringLiteral("4,7"));
        QCOMPARE(accessible(m->get("KEdit"), QAccessible::Value), QStringLiteral("4,7"));
    }

    // The About window tells its text as one, in reading order: each caption with its value, each
    // number with its feature's lines, the letters of the name joined where they touch on screen.
    void aboutReadsAsOneText_data() {
        QTest::addColumn<QString>("part");
        QTest::newRow("first group, title without its dots") << "Vakro v2.1\nProgramlayan";
        QTest::newRow("caption with value") << "\nProgram Tarihi : 2009/10\n";
        QTest::newRow("caption with value, brackets") << "\nİşletim Sistemi : Windows (Tümü)\n";
        QTest::newRow("caption with its blank-led text")
            << "\nProgramın İçeriği : 4 ve 5 Bantlı Dirençlerin\nPolyester ve Trimer "
               "Kondansatörlerin Renklerine\ngöre Değerlerinin hesaplanması...\nAçıklamalar\n";
        QTest::newRow("letters of the name joined") << " Kod Renk Okuyucusu\nÖzellikleri\n";
        QTest::newRow("first feature, two lines")
            << "\nÖzellikleri\n1)- Verilen Renklere Göre Direncin Değerini Ohm'un Ast ve "
               "Üst\nKatlarını Kullanıcıya Verir.\n2)- ";
        QTest::newRow("features of one line in a row")
            << "\n3)- Renklerin Konumunu Direnç üzerinde göstermektedir.\n4)- 4 ve 5 Bantlı "
               "Dirençlerin Renklerini ve Değerlerini Verir.\n5)- Değer Hesabı";
        QTest::newRow("last feature, at the end")
            << "\n10)- Trimer Kondansatörün Tipi ve üzerindeki Renk Seçildiğinde\nKapasitesini "
               "ve Çalışma Gerilimini Gösterir.";
    }
    void aboutReadsAsOneText() {
        QFETCH(QString, part);
        auto *about = m->get<QWidget>("Form2");
        const QString text = accessible(about, QAccessible::Description);
        QVERIFY2(text.contains(part), qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("Gösterir.")));
        // The window itself takes the focus: nothing in it is drawn as focused.
        QCOMPARE(about->focusPolicy(), Qt::StrongFocus);
    }

    // The keyboard's focus mark stands out from the panel it is drawn on by WCAG's contrast
    // ratio of 3:1 or more, on light panels (gold, colourless) as on dark ones.
    void focusMarkStandsOut_data() {
        QTest::addColumn<QString>("panel");
        QTest::newRow("gold, white caption") << "Panel39";
        QTest::newRow("green, white caption") << "Panel102";
        QTest::newRow("orange, white caption") << "Panel35";
        QTest::newRow("yellow") << "Panel16";
        QTest::newRow("black") << "Panel12";
        QTest::newRow("colourless") << "Panel43";
    }
    void focusMarkStandsOut() {
        QFETCH(QString, panel);
        const QColor fill = widgets::panelFill(m->get(panel.toLatin1().constData()));
        const QColor mark = widgets::focusMarkOn(fill);
        const double ratio = contrast(fill, mark);
        QVERIFY2(ratio >= 3.0, qPrintable(QString::number(ratio)));
    }

    // The tab row's focus mark shows whenever the row has the focus, also the focus the window
    // starts with, which no key has moved; every pixel of it stands out 3:1 or more from what
    // the tab shows there without the focus.
    void tabFocusMarkStandsOut() {
        QTabBar *bar = m->get<QTabWidget>("bsSkinPageControl1")->tabBar();
        QApplication::setActiveWindow(&m->window());
        bar->setFocus(Qt::ActiveWindowFocusReason);
        QVERIFY(bar->hasFocus());
        QVERIFY(!m->window().testAttribute(Qt::WA_KeyboardFocusChange));
        const QRect tab = bar->tabRect(bar->currentIndex());
        const QImage marked = bar->grab(tab).toImage();
        bar->clearFocus();
        const QImage plain = bar->grab(tab).toImage();
        QCOMPARE(marked.size(), plain.size());
        int differing = 0;
        for (int y = 0; y < marked.height(); ++y)
            for (int x = 0; x < marked.width(); ++x)
                if (marked.pixel(x, y) != plain.pixel(x, y)) {
                    ++differing;
                    const double ratio = contrast(marked.pixelColor(x, y), plain.pixelColor(x, y));
                    QVERIFY2(ratio >= 3.0,
                             qPrintable(QStringLiteral("%1 at %2,%3").arg(ratio).arg(x).arg(y)));
                }
        // A dotted line round the tab, not a speck.
        QVERIFY2(differing >= tab.width() / 2, qPrintable(QString::number(differing)));
    }

    // A button, an edit and a drop-down list that a key has given the focus show a dotted line
    // round them that stands out 3:1 or more from what is there without the focus.
    void focusMarksStandOut_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("push button") << "bsSkinButton1";
        QTest::newRow("edit") << "EditOhm";
        QTest::newRow("drop-down list") << "ComboBox";
    }
    void focusMarksStandOut() {
        QFETCH(QString, control);
        QWidget *w = m->get(control.toLatin1().constData());
        QApplication::setActiveWindow(&m->window());
        const QImage plain = w->grab().toImage();
        // As Tab leaves it: the window knows a key moved the focus.
        m->window().setAttribute(Qt::WA_KeyboardFocusChange);
        w->setFocus(Qt::TabFocusReason);
        QVERIFY(w->hasFocus());
        const QImage marked = w->grab().toImage();
        QCOMPARE(marked.size(), plain.size());
        int standingOut = 0;
        for (int y = 0; y < marked.height(); ++y)
            for (int x = 0; x < marked.width(); ++x)
                if (contrast(marked.pixelColor(x, y), plain.pixelColor(x, y)) >= 3.0)
                    ++standingOut;
        // A dotted line round the control, not a speck.
        QVERIFY2(standingOut >= w->width() / 2, qPrintable(QString::number(standingOut)));
    }

    // F6 walks the results; a label among them, which draws no focus of its own, is framed while
    // the walk is on it, and the frame goes with the walk.
    void resultsWalkFramesALabel() {
        m->showPage(3);
        QApplication::setActiveWindow(&m->window());
        m->get<QTabWidget>("bsSkinPageControl1")->tabBar()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QWidget *result = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLabel *>(result));
        auto *frame = m->window().findChild<QFocusFrame *>();
        QVERIFY(frame);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->widget(), result);
        QTest::keyClick(result, Qt::Key_Escape);
        QVERIFY(!frame->isVisible());
        QVERIFY(!qobject_cast<QLabel *>(QApplication::focusWidget()));
    }

    void resultsCanBeCopied() {
        m->clickAll({"Panel16", "Panel29", "Panel34"});
        m->tick();
        QCOMPARE(m->text("OEdit"), QStringLiteral("4700"));
        auto *ohm = m->get<QLineEdit>("OEdit");
        QVERIFY(ohm->isReadOnly());
        QTest::mouseDClick(ohm, Qt::LeftButton); // selects the number
        QCOMPARE(ohm->selectedText(), QStringLiteral("4700"));
        QTest::keyClick(ohm, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("4700"));
        // The selection survives the timer's later ticks, which rewrite nothing equal.
        m->tick();
        QCOMPARE(ohm->selectedText(), QStringLiteral("4700"));
        // The context menu offers Copy for the selection.
        std::unique_ptr<QMenu> menu(ohm->createStandardContextMenu());
        const auto actions = menu->actions();
        const auto copy = std::find_if(actions.begin(), actions.end(), [](QAction *a) {
            return a->text().startsWith(QLatin1String("&Copy"));
        });
        QVERIFY(copy != actions.end());
        QVERIFY((*copy)->isEnabled());
    }
};

QTEST_MAIN(DesktopTest)
#include "test_desktop.moc"
