// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "about_window.h"
#include "capacitor/polyester_page.h"
#include "capacitor/trimmer_page.h"
#include "resistor/five_band_page.h"
#include "resistor/four_band_page.h"
#include "widgets/look.h"
#include "widgets/pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace app {

namespace {

template <class P> widgets::CalculatorPage *make(QWidget *parent) { return new P(parent); }

constexpr auto kNone = TDirenc::PageCount; // in clearsWhenShown: no page

struct PageRow {
    const char *name;
    const char *caption;
    widgets::CalculatorPage *(*create)(QWidget *parent);
    std::array<TDirenc::Page, 2> clearsWhenShown; // in this order
    void (TDirenc::*shown)();                     // its show handler, or nullptr for none
    void (TDirenc::*contextPopup)(); // empties the four-band page; nullptr: the usual request
};

// In tab order, indexed by TDirenc::Page.
constexpr PageRow kPages[] = {
    {"bsSkinTabSheet1",
     "4 Bantlı Direnç",
     make<resistor::FourBandPage>,
     {TDirenc::FiveBand, TDirenc::Polyester},
     &TDirenc::bsSkinTabSheet1Show,
     nullptr},
    {"bsSkinTabSheet2",
     "5 Bantlı Direnç",
     make<resistor::FiveBandPage>,
     {TDirenc::Polyester, TDirenc::FourBand},
     &TDirenc::bsSkinTabSheet2Show,
     &TDirenc::bsSkinTabSheet2ContextPopup},
    {"bsSkinTabSheet3",
     " Polyester Kondansatör ",
     make<capacitor::PolyesterPage>,
     {TDirenc::FiveBand, TDirenc::FourBand},
     &TDirenc::bsSkinTabSheet3Show,
     &TDirenc::bsSkinTabSheet3ContextPopup},
    {"bsSkinTabSheet7",
     "Trimer Kondansatör",
     make<capacitor::TrimmerPage>,
     {kNone, kNone},
     nullptr,
     nullptr},
};
static_assert(std::size(kPages) == TDirenc::PageCount);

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

struct PageKey {
    QKeySequence keys;
    int step;
};

} // namespace

void prepareApplication() {
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    QApplication::setWindowIcon(QIcon(widgets::picture(QStringLiteral("icon_main"), false)));
}

TDirenc::TDirenc(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Direnc"));
    widgets::setUpFixedWindow(this, QStringLiteral("Vakro v" VAKRO_VERSION),
                              QStringLiteral("icon_main"), QSize(675, 427));
    // Taskbars and iconified windows that do not show the caption show the icon text.
    setWindowIconText(QString::fromUtf8(kApplicationTitle));

    bsSkinPageControl1 = new QTabWidget(this);
    bsSkinPageControl1->setObjectName(QStringLiteral("bsSkinPageControl1"));
    bsSkinPageControl1->setGeometry(5, 6, 662, 415);
    QFont tabFont(widgets::arialFamily());
    tabFont.setPixelSize(16);
    tabFont.setBold(true);
    bsSkinPageControl1->tabBar()->setFont(tabFont);
    bsSkinPageControl1->tabBar()->setExpanding(false);
    bsSkinPageControl1->tabBar()->setUsesScrollButtons(false);

    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        const PageRow &row = kPages[i];
        // Built inside the page control, so that their controls inherit the window's font from
        // the start rather than change font (and lay out again) when the page is added.
        widgets::CalculatorPage *page = m_pages[i] = row.create(bsSkinPageControl1);
        page->setObjectName(QString::fromLatin1(row.name));
        bsSkinPageControl1->addTab(page, QString::fromUtf8(row.caption));
        connect(page, &widgets::CalculatorPage::aboutRequested, this, &TDirenc::PNGButton1Click);
        // No menu opens; the request only empties the four-band page. Edits keep their own
        // menus, since they take the request before it reaches the page.
        if (row.contextPopup) {
            page->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(page, &QWidget::customContextMenuRequested, this, row.contextPopup);
        }
    }
    connect(bsSkinPageControl1, &QTabWidget::currentChanged, this, &TDirenc::pageShown);
    for (const PageKey &key :
         {PageKey{QKeySequence::NextChild, 1}, PageKey{QKeySequence::PreviousChild, -1},
          PageKey{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
          PageKey{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
        const int step = key.step;
        connect(new QShortcut(key.keys, this), &QShortcut::activated, this,
                [this, step] { stepPage(step); });
    }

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

void TDirenc::bsSkinTabSheet1Show() { clearPages(kPages[FourBand].clearsWhenShown); }
void TDirenc::bsSkinTabSheet2Show() { clearPages(kPages[FiveBand].clearsWhenShown); }
void TDirenc::bsSkinTabSheet3Show() { clearPages(kPages[Polyester].clearsWhenShown); }

void TDirenc::bsSkinTabSheet2ContextPopup() { clearPages(std::array{FourBand}); }
void TDirenc::bsSkinTabSheet3ContextPopup() { clearPages(std::array{FourBand}); }

void TDirenc::FormShow() {
    for (widgets::CalculatorPage *page : m_pages)
        page->prepare();
    // The page on display at start counts as shown once.
    pageShown(bsSkinPageControl1->currentIndex());
}

// The trimmer page keeps its choices: it has nothing to clear.
void TDirenc::FormClose() { clearPages(std::array{FourBand, FiveBand, Polyester}); }

void TDirenc::Timer1Timer() { m_pages[FourBand]->refreshResults(); }
void TDirenc::Timer2Timer() { m_pages[FiveBand]->refreshResults(); }
void TDirenc::Timer5Timer() { m_pages[Polyester]->refreshResults(); }
void TDirenc::Timer7Timer() { m_pages[Trimmer]->refreshResults(); }

void TDirenc::Timer6Timer() {
    m_pages[FourBand]->followBars();
    m_pages[FiveBand]->followBars();
}

void TDirenc::pageShown(int index) {
    if (index < 0 || index >= PageCount)
        return;
    if (const auto shown = kPages[static_cast<std::size_t>(index)].shown)
        (this->*shown)();
}

void TDirenc::clearPages(std::span<const Page> pages) {
    for (Page p : pages)
        if (p != kNone)
            m_pages[p]->clearReading();
}

void TDirenc::stepPage(int step) {
    const int count = bsSkinPageControl1->count();
    bsSkinPageControl1->setCurrentIndex((bsSkinPageControl1->currentIndex() + step + count) %
                                        count);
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

} // namespace app
