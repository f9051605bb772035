// The main window's frame, pages and timers, and the hidden About window, as TDirenc builds them
// on its own.
#include "fixture.h"

#include <QDialog>
#include <QGroupBox>
#include <QTabBar>
#include <QTimer>

class WindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Window> m;
private slots:
    void init() { m = std::make_unique<Window>(); }
    void cleanup() { m.reset(); }

    void frame() {
        TDirenc &w = m->window();
        QCOMPARE(w.windowTitle(), QStringLiteral("Vakro v2.1"));
        QCOMPARE(w.size(), QSize(675, 427));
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
        QVERIFY(inner->tabBar()
                    ->mapTo(inner->parentWidget(), QPoint(0, inner->tabBar()->height()))
                    .y() <= 0);
    }

    void timers() {
        const QList<QPair<QString, int>> expected{
            {"Timer1", 250}, {"Timer2", 250}, {"Timer5", 250}, {"Timer6", 2}, {"Timer7", 250}};
        for (const auto &[name, interval] : expected) {
            auto *t = m->window().findChild<QTimer *>(name, Qt::FindDirectChildrenOnly);
            QVERIFY2(t, qPrintable(name));
            QCOMPARE(t->interval(), interval);
            QVERIFY(t->isActive());
        }
    }

    void startsEmpty() {
        Window::waitTicks();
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
        auto *about = m->get<QDialog>("Form2");
        QVERIFY(about->isHidden());
        QCOMPARE(about->windowTitle(), QStringLiteral("Program Hakkında"));
        QCOMPARE(about->size(), QSize(420, 526));
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(about->windowIcon().cacheKey() != m->window().windowIcon().cacheKey());
        auto group = [about](const char *name) {
            return about->findChild<QGroupBox *>(QString::fromLatin1(name))->title();
        };
        QCOMPARE(group("bsSkinGroupBox1"), QStringLiteral("...::  Vakro v2.1  ::..."));
        QCOMPARE(group("bsSkinGroupBox2"), QStringLiteral("...:: Açıklamalar ::..."));
        const QStringList features =
            about->findChild<QLabel *>(QStringLiteral("FeatureList"))->text().split('\n');
        QCOMPARE(features.size(), 18);
        QCOMPARE(features[0],
                 QStringLiteral("     Verilen Renklere Göre Direncin Değerini Ohm'un Ast ve Üst "));
        QCOMPARE(features[8],
                 QStringLiteral("     Polyester Kondansatörün Değerlerini pF,nF,µF Cinsinden,"));
        QCOMPARE(features[17], QStringLiteral("Kapasitesini ve Çalışma Gerilimini Gösterir."));
        QCOMPARE(
            about->findChild<QLabel *>(QStringLiteral("ContentLabel"))->text().section('\n', 0, 0),
            QString(27, ' ') + QStringLiteral("4 ve 5 Bantlı Dirençlerin"));
        QStringList numbers;
        for (auto *l : about->findChildren<QLabel *>())
            if (l->text().endsWith(QStringLiteral(")-")))
                numbers << l->text();
        QCOMPARE(numbers.size(), 10);
    }

    void picturesAreCompiledIn() {
        for (const char *name :
             {":/resistor", ":/resistor_symbol", ":/about_button", ":/TK1", ":/TK7"})
            QVERIFY2(!QPixmap(QString::fromLatin1(name)).isNull(), name);
        QCOMPARE(QImage(":/TK1").size(), QSize(179, 149));
        QCOMPARE(QImage(":/TK6").size(), QSize(178, 157));
    }
};

QTEST_MAIN(WindowTest)
#include "test_window.moc"
