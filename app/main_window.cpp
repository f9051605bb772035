// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "about_window.h"
#include "capacitor/polyester_page.h"
#include "capacitor/trimmer_page.h"
#include "resistor/five_band_page.h"
#include "resistor/four_band_page.h"
#include "widgets/accessibility.h"
#include "widgets/look.h"
#include "widgets/page_keys.h"
#include "widgets/pictures.h"
#include "widgets/qt_translation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace app {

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

void prepareApplication() {
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    QApplication::setWindowIcon(QIcon(widgets::picture(QStringLiteral("icon_main"), false)));
    widgets::installQtTranslation();
}

TDirenc::TDirenc(QWidget *parent) : QWidget(parent, Qt::Window) {
    // A frame to screen readers, which Qt would report as a mere filler; set before anything
    // asks for the window's accessible interface, which Qt then keeps.
    widgets::setAccessibleRole(this, QAccessible::Window);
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

    // Built inside the page control, so that their controls inherit the window's font from the
    // start rather than change font (and lay out again) when the page is added.
    addPage(bsSkinTabSheet1 = new resistor::FourBandPage(bsSkinPageControl1), "bsSkinTabSheet1",
            "4 Bantlı Direnç", &TDirenc::bsSkinTabSheet1Show);
    addPage(bsSkinTabSheet2 = new resistor::FiveBandPage(bsSkinPageControl1), "bsSkinTabSheet2",
            "5 Bantlı Direnç", &TDirenc::bsSkinTabSheet2Show,
            &TDirenc::bsSkinTabSheet2ContextPopup);
    addPage(bsSkinTabSheet3 = new capacitor::PolyesterPage(bsSkinPageControl1), "bsSkinTabSheet3",
            " Polyester Kondansatör ", &TDirenc::bsSkinTabSheet3Show,
            &TDirenc::bsSkinTabSheet3ContextPopup);
    addPage(bsSkinTabSheet7 = new capacitor::TrimmerPage(bsSkinPageControl1), "bsSkinTabSheet7",
            "Trimer Kondansatör");
    connect(bsSkinPageControl1, &QTabWidget::currentChanged, this, &TDirenc::pageShown);
    widgets::addPageKeys(this, [this](int step) { stepPage(step); });

    // A page stack is layout only: a reader names the page, never the stack ("layered pane").
    for (QStackedWidget *stack : findChildren<QStackedWidget *>())
        widgets::setAccessibleRole(stack, QAccessible::Client);
    m_announcements = new widgets::Announcements(this);
    Form2 = new TForm2(this);
    // F6 takes a screen-reader user to the results of the page on display, and back.
    new widgets::ResultsWalk(this, QKeySequence(Qt::Key_F6), [this] {
        return static_cast<widgets::CalculatorPage *>(bsSkinPageControl1->currentWidget())
            ->resultControls();
    });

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

void TDirenc::addPage(widgets::CalculatorPage *page, const char *name, const char *caption,
                      Handler shown, Handler contextPopup) {
    page->setObjectName(QString::fromLatin1(name));
    bsSkinPageControl1->addTab(page, QString::fromUtf8(caption));
    // Named by its tab, so that a reader entering the page says which page it is.
    page->setAccessibleName(QString::fromUtf8(caption).trimmed());
    widgets::setAccessibleRole(page, QAccessible::Grouping);
    m_pages.push_back({page, shown});
    connect(page, &widgets::CalculatorPage::aboutRequested, this, &TDirenc::PNGButton1Click);
    // A new reading is heard once it settles, from the page on display only.
    connect(page, &widgets::CalculatorPage::readingChanged, this,
            [this, page](const QString &spoken) {
                if (bsSkinPageControl1->currentWidget() == page)
                    m_announcements->readingChanged(spoken);
            });
    connect(page, &widgets::CalculatorPage::clearedByButton, this,
            [this] { m_announcements->now(QString::fromUtf8(widgets::kClearedText)); });
    // No menu opens; the request only runs the handler. Edits keep their own menus, since they
    // take the request before it reaches the page.
    if (contextPopup) {
        page->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(page, &QWidget::customContextMenuRequested, this, contextPopup);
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

void TDirenc::FormShow() {
    for (const Registered &r : m_pages)
        r.page->prepare();
    // The page on display at start counts as shown once.
    pageShown(bsSkinPageControl1->currentIndex());
}

// The trimmer page keeps its choices: it has nothing to clear.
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

void TDirenc::pageShown(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_pages.size())
        return;
    const Registered &shownPage = m_pages[static_cast<std::size_t>(index)];
    if (const Handler shown = shownPage.shown)
        (this->*shown)();
    // What the page on display read before is no news.
    m_announcements->forget(shownPage.page->spokenReading());
}

void TDirenc::stepPage(int step) {
    const int count = bsSkinPageControl1->count();
    bsSkinPageControl1->setCurrentIndex((bsSkinPageControl1->currentIndex() + step + count) %
                                        count);
    // The focus goes to the page's first control in its Tab order; a reader says the page's
    // name on the way in.
    QWidget *page = bsSkinPageControl1->currentWidget();
    for (QWidget *w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
            w->isEnabled() && w->isVisibleTo(page)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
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
