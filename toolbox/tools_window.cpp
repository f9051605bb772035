// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools_window.h"

#include "codes_page.h"
#include "combinations_page.h"
#include "divider_page.h"
#include "label_page.h"
#include "parts_list_page.h"
#include "tool_page.h"
#include "widgets/accessibility.h"
#include "widgets/dialog_focus.h"
#include "widgets/look.h"
#include "widgets/page_keys.h"
#include "widgets/pictures.h"
#include "widgets/qt_translation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace toolbox {

namespace {

const char *const kTitle = "Vakro Araçları";
const char *const kLastPageKey = "window/lastPage";
const char *const kGeometryKey = "window/geometry";

QString utf8(const char *text) { return QString::fromUtf8(text); }

// The page's first control the Tab key reaches, in the page's own order.
QWidget *firstInput(QWidget *page) {
    for (QWidget *w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            w->isEnabled() && w->isVisibleTo(page) && !w->focusProxy())
            return w;
    return nullptr;
}

// The page's answers, which a reader walks with F6: every line of text on display that can be
// selected (the captions and hints beside the inputs cannot).
QList<QWidget *> answersOf(const QWidget *page) {
    QList<QWidget *> out;
    for (QLabel *label : page->findChildren<QLabel *>())
        if ((label->textInteractionFlags() & Qt::TextSelectableByKeyboard) &&
            label->isVisibleTo(page) && !label->text().isEmpty())
            out << label;
    return out;
}

} // namespace

void prepareApplication() {
    QApplication::setOrganizationName(QStringLiteral("Vakro"));
    QApplication::setApplicationName(QStringLiteral("vakro-araclar"));
    QApplication::setWindowIcon(QIcon(widgets::picture(QStringLiteral("icon_main"), false)));
    widgets::installQtTranslation();
}

ToolsWindow::ToolsWindow(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("ToolsWindow"));
    widgets::applyLook(this);
    // Unlike the main window's fixed pixels, these pages grow with the window: a size that
    // reads well, not a binding one.
    QFont f(widgets::sansFamily());
    f.setPointSize(9);
    setFont(f);
    setWindowTitle(utf8(kTitle) + QStringLiteral(" v" VAKRO_VERSION));
    setWindowIcon(QIcon(widgets::picture(QStringLiteral("icon_main"), false)));

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->setAccessibleName(utf8("Araç sayfaları"));
    m_pages->setDocumentMode(true);
    setCentralWidget(m_pages);

    // The pages, in tab order: a page is added by one line here.
    addPage(new CodesPage, utf8("&Kodlar"));
    addPage(new CombinationsPage, utf8("&Birleşim"));
    addPage(new DividerPage, utf8("B&ölücü"));
    addPage(m_partsList = new PartsListPage, utf8("&Liste"));
    auto *labels = new LabelPage;
    addPage(labels, utf8("&Etiket"));
    // The list open on Liste is the one the label sheets offer.
    connect(m_partsList, &PartsListPage::listLoaded, labels,
            [labels](const QString &name, const QByteArray &text) {
                labels->setPartsList(name, std::string_view(text.constData(), text.size()),
                                     LabelPage::ListUse::Offer);
            });
    // Page stacks are layout only: a reader names the page, never the stack ("layered pane").
    for (QStackedWidget *stack : findChildren<QStackedWidget *>())
        widgets::setAccessibleRole(stack, QAccessible::Client);
    // A new answer is told once the typing pauses; a step of a closed drop-down list is told
    // as one line with the answer it brings, which a reader does not say of itself.
    m_announcements = new widgets::Announcements(this);
    connect(m_announcements, &widgets::Announcements::told, this, &ToolsWindow::announced);
    // What the page left was about to say is no longer what the user is looking at.
    connect(m_pages, &QTabWidget::currentChanged, m_announcements,
            [this] { m_announcements->forget({}); });
    widgets::regainFocusAfterDialogs(this);
    // F6 takes the focus to the answers of the page on display, as in the main window, and back.
    new widgets::ResultsWalk(this, QKeySequence(Qt::Key_F6),
                             [this] { return answersOf(m_pages->currentWidget()); });
    widgets::addPageKeys(this, [this](int step) {
        const int count = m_pages->count();
        m_pages->setCurrentIndex((m_pages->currentIndex() + step + count) % count);
    });

    QMenu *help = menuBar()->addMenu(utf8("&Yardım"));
    QAction *about = help->addAction(utf8("&Hakkında…"));
    about->setObjectName(QStringLiteral("aboutAction"));
    connect(about, &QAction::triggered, this, &ToolsWindow::showAbout);
    QAction *quit = help->addAction(utf8("Çı&kış"));
    quit->setObjectName(QStringLiteral("quitAction"));
    // Windows has no standard key for quitting (QKeySequence::Quit is empty there).
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, &QWidget::close);

    QSettings settings;
    restoreGeometry(settings.value(QLatin1String(kGeometryKey)).toByteArray());
    for (int i = 0; i < m_pages->count(); ++i) {
        settings.beginGroup(m_pages->widget(i)->objectName());
        static_cast<ToolPage *>(m_pages->widget(i))->restoreInputs(settings);
        settings.endGroup();
    }
    // The last page by its key, so that a page added since restores none of the others.
    const QString last = settings.value(QLatin1String(kLastPageKey)).toString();
    for (int i = 0; i < m_pages->count(); ++i)
        if (m_pages->widget(i)->objectName() == last)
            m_pages->setCurrentIndex(i);
    if (geometry().size() == QSize(0, 0) || !settings.contains(QLatin1String(kGeometryKey)))
        resize(900, 620);
    // The settings are written on every change of page too, so a crash keeps the last one.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { saveSettings(); });
    // Typing starts in the page, at start and after every page switch: the first keys are never
    // lost on the tab row. A click on a tab leaves the focus in the pages; only Tab reaches the
    // row, where the arrow keys walk the pages and the focus stays.
    m_pages->tabBar()->setFocusPolicy(Qt::TabFocus);
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        if (!m_pages->tabBar()->hasFocus())
            focusFirstInput();
    });
    focusFirstInput();
    qApp->installEventFilter(this);
}

ToolsWindow::~ToolsWindow() = default;

void ToolsWindow::addPage(ToolPage *page, const QString &title) {
    // A page's object name is the group its inputs are kept under, and how the last page is
    // remembered: a page without one, or with another's, would restore the wrong inputs.
    const QString key = page->objectName();
    if (key.isEmpty())
        qFatal("tools page \"%s\" has no object name to keep its settings under",
               qPrintable(title));
    for (int i = 0; i < m_pages->count(); ++i)
        if (m_pages->widget(i)->objectName() == key)
            qFatal("two tools pages keep their settings under %s", qPrintable(key));
    m_pages->addTab(page, title);
    // Named by its tab, so that a reader entering the page says which page it is.
    page->setAccessibleName(QString(title).remove(QLatin1Char('&')));
    widgets::setAccessibleRole(page, QAccessible::Grouping);
    // Only the page on display speaks: restoring the others' inputs at start says nothing.
    connect(page, &ToolPage::answerChanged, this, [this, page](const QString &text) {
        if (m_pages->currentWidget() != page)
            return;
        if (m_userActed)
            m_announcements->readingChanged(text);
        else
            m_announcements->forget(text);
    });
    connect(page, &ToolPage::saidNow, this, [this, page](const QString &text) {
        if (m_pages->currentWidget() == page && m_userActed)
            m_announcements->now(text);
    });
}

void ToolsWindow::focusFirstInput() {
    if (QWidget *first = firstInput(m_pages->currentWidget()))
        first->setFocus(Qt::OtherFocusReason);
}

bool ToolsWindow::openPartsList(const QString &path) {
    userActed();
    m_pages->setCurrentWidget(m_partsList);
    return m_partsList->openFile(path);
}

void ToolsWindow::saveSettings() const {
    QSettings settings;
    settings.setValue(QLatin1String(kLastPageKey), m_pages->currentWidget()->objectName());
    settings.setValue(QLatin1String(kGeometryKey), saveGeometry());
    for (int i = 0; i < m_pages->count(); ++i) {
        settings.beginGroup(m_pages->widget(i)->objectName());
        static_cast<const ToolPage *>(m_pages->widget(i))->saveInputs(settings);
        settings.endGroup();
    }
}

bool ToolsWindow::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::Drop:
        userActed();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void ToolsWindow::userActed() {
    if (m_userActed)
        return;
    m_userActed = true;
    qApp->removeEventFilter(this);
}

void ToolsWindow::closeEvent(QCloseEvent *event) {
    saveSettings();
    QMainWindow::closeEvent(event);
}

void ToolsWindow::showAbout() {
    if (!m_about) {
        m_about = new QDialog(this);
        m_about->setObjectName(QStringLiteral("aboutBox"));
        m_about->setWindowTitle(utf8("Vakro Araçları Hakkında"));
        auto *layout = new QVBoxLayout(m_about);
        auto *text = new QLabel(m_about);
        text->setObjectName(QStringLiteral("aboutText"));
        text->setTextFormat(Qt::RichText);
        text->setText(
            utf8("<h3>Vakro Araçları " VAKRO_FULL_VERSION "</h3>"
                 "<p>Tasarımcının araçları: kodlar, birleşimler, bölücüler, parça "
                 "listeleri ve çekmece etiketleri.</p>"
                 "<p>GNU Genel Kamu Lisansı 3 veya sonrası altında özgür yazılımdır.</p>"));
        text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        layout->addWidget(text);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, m_about);
        buttons->setObjectName(QStringLiteral("aboutButtons"));
        connect(buttons, &QDialogButtonBox::rejected, m_about, &QDialog::reject);
        layout->addWidget(buttons);
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

} // namespace toolbox
