#include "main_window.h"

#include "about_window.h"
#include "capacitor/polyester_page.h"
#include "capacitor/trimmer_page.h"
#include "resistor/five_band_page.h"
#include "resistor/four_band_page.h"
#include "widgets/look.h"
#include "widgets/pictures.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

struct TimerRow {
    const char *name;
    int intervalMs;
    void (TDirenc::*tick)();
};

constexpr TimerRow kTimers[] = {
    {"Timer1", 250, &TDirenc::Timer1Timer}, // four-band results
    {"Timer2", 250, &TDirenc::Timer2Timer}, // five-band results
    {"Timer5", 250, &TDirenc::Timer5Timer}, // polyester results
    {"Timer6", 2, &TDirenc::Timer6Timer},   // band numbers follow the bars
    {"Timer7", 250, &TDirenc::Timer7Timer}, // trimmer look-up
};

} // namespace

TDirenc::TDirenc(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Direnc"));
    ui::applyLook(this);
    setWindowTitle(QStringLiteral("Vakro v2.1"));
    setWindowIcon(QIcon(ui::picture(QStringLiteral("icon_main"), false)));
    setFixedSize(675, 427);

    bsSkinPageControl1 = new QTabWidget(this);
    bsSkinPageControl1->setObjectName(QStringLiteral("bsSkinPageControl1"));
    bsSkinPageControl1->setGeometry(5, 6, 662, 415);
    QFont tabFont(ui::arialFamily());
    tabFont.setPixelSize(16);
    tabFont.setBold(true);
    bsSkinPageControl1->tabBar()->setFont(tabFont);
    bsSkinPageControl1->tabBar()->setExpanding(false);
    bsSkinPageControl1->tabBar()->setUsesScrollButtons(false);

    // Built inside the page control, so that their controls inherit the window's font from the
    // start rather than change font (and lay out again) when the page is added.
    bsSkinTabSheet1 = new FourBandPage(bsSkinPageControl1);
    bsSkinTabSheet2 = new FiveBandPage(bsSkinPageControl1);
    bsSkinTabSheet3 = new PolyesterPage(bsSkinPageControl1);
    bsSkinTabSheet7 = new TrimmerPage(bsSkinPageControl1);
    const struct {
        CalculatorPage *page;
        const char *name;
        const char *caption;
    } pages[] = {
        {bsSkinTabSheet1, "bsSkinTabSheet1", "4 Bantlı Direnç"},
        {bsSkinTabSheet2, "bsSkinTabSheet2", "5 Bantlı Direnç"},
        {bsSkinTabSheet3, "bsSkinTabSheet3", " Polyester Kondansatör "},
        {bsSkinTabSheet7, "bsSkinTabSheet7", "Trimer Kondansatör"},
    };
    for (const auto &p : pages) {
        p.page->setObjectName(QString::fromLatin1(p.name));
        bsSkinPageControl1->addTab(p.page, QString::fromUtf8(p.caption));
        connect(p.page, &CalculatorPage::aboutRequested, this, &TDirenc::PNGButton1Click);
    }
    connect(bsSkinPageControl1, &QTabWidget::currentChanged, this, &TDirenc::pageShown);

    // No menu opens; the request only empties the four-band page. Edits keep their own menus,
    // since they take the request before it reaches the page.
    bsSkinTabSheet2->setContextMenuPolicy(Qt::CustomContextMenu);
    bsSkinTabSheet3->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(bsSkinTabSheet2, &QWidget::customContextMenuRequested, this,
            &TDirenc::bsSkinTabSheet2ContextPopup);
    connect(bsSkinTabSheet3, &QWidget::customContextMenuRequested, this,
            &TDirenc::bsSkinTabSheet3ContextPopup);

    Form2 = new TForm2(this);

    for (const TimerRow &row : kTimers) {
        auto *timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(row.name));
        timer->setInterval(row.intervalMs);
        connect(timer, &QTimer::timeout, this, row.tick);
        timer->start();
    }

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TDirenc::PNGButton1Click() { Form2->exec(); }

void TDirenc::bsSkinTabSheet1Show() {
    bsSkinTabSheet2->ClearFiveBandTab();
    bsSkinTabSheet3->ClearPolyesterTab();
}

void TDirenc::bsSkinTabSheet2Show() {
    bsSkinTabSheet3->ClearPolyesterTab();
    bsSkinTabSheet1->ClearFourBandTab();
}

void TDirenc::bsSkinTabSheet3Show() {
    bsSkinTabSheet2->ClearFiveBandTab();
    bsSkinTabSheet1->ClearFourBandTab();
}

void TDirenc::bsSkinTabSheet2ContextPopup() { bsSkinTabSheet1->ClearFourBandTab(); }

void TDirenc::bsSkinTabSheet3ContextPopup() { bsSkinTabSheet1->ClearFourBandTab(); }

void TDirenc::pageShown(int index) {
    switch (index) {
    case 0:
        bsSkinTabSheet1Show();
        break;
    case 1:
        bsSkinTabSheet2Show();
        break;
    case 2:
        bsSkinTabSheet3Show();
        break;
    default: // the trimmer page has no show handler
        break;
    }
}

void TDirenc::FormShow() {
    bsSkinTabSheet7->ComboBox1Change();
    // The page on display at start counts as shown once.
    pageShown(bsSkinPageControl1->currentIndex());
}

void TDirenc::FormClose() {
    bsSkinTabSheet1->ClearFourBandTab();
    bsSkinTabSheet2->ClearFiveBandTab();
    bsSkinTabSheet3->ClearPolyesterTab();
}

void TDirenc::Timer1Timer() { bsSkinTabSheet1->refreshResults(); }
void TDirenc::Timer2Timer() { bsSkinTabSheet2->refreshResults(); }
void TDirenc::Timer5Timer() { bsSkinTabSheet3->refreshResults(); }
void TDirenc::Timer7Timer() { bsSkinTabSheet7->refreshResults(); }

void TDirenc::Timer6Timer() {
    bsSkinTabSheet1->followBars();
    bsSkinTabSheet2->followBars();
}

void TDirenc::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
    }
}

void TDirenc::closeEvent(QCloseEvent *event) {
    FormClose();
    QWidget::closeEvent(event);
}
