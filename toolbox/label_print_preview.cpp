// SPDX-License-Identifier: GPL-3.0-or-later
#include "label_print_preview.h"

#include "page_parts.h"
#include "widgets/accessibility.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace toolbox {

namespace {

namespace text {
const char *const kTitle = "Baskı önizleme";
const char *const kZoom = "&Büyütme:";
const char *const kPrint = "&Yazdır…";
const char *const kClose = "Kapat";
const char *const kPage = "Sayfa ";
const char *const kPageOf = "Sayfa %1 / %2";
} // namespace text

QString tr8(const char *t) { return QString::fromUtf8(t); }

// The zoom choices: a whole page in the window's height, the page's width in its width, or a
// share of the paper's real size on the screen.
enum Fit { FitPage, FitWidth, Scale };
struct ZoomChoice {
    const char *text;
    Fit fit;
    double percent;
};
// The order here is the order of the zoom box, and pageSizePixels looks a choice up by the box's
// index, so the two must stay in step. The percent counts for Scale alone.
constexpr ZoomChoice kZoomChoices[] = {
    {"Sayfaya sığdır", FitPage, 0},
    {"Genişliğe sığdır", FitWidth, 0},
    {"%50", Scale, 50},
    {"%100", Scale, 100},
    {"%150", Scale, 150},
    {"%200", Scale, 200},
};

// Pages kept painted: those on screen and a few around them, however many the sheet has.
constexpr std::size_t kCachedPages = 8;
// Used as the space between pages and around the column; pageSizePixels takes twice this off each
// direction, so a fitted page leaves room for both edges.
constexpr int kPageGap = 12;

// One page of the preview: Qt paints only the pages the scroll area shows, and so does this.
class PreviewPage final : public QWidget {
public:
    PreviewPage(LabelPrintPreview *preview, int page, QWidget *parent)
        : QWidget(parent), m_preview(preview), m_page(page) {
        setAccessibleName(tr8(text::kPage) + QString::number(page + 1));
        // Qt then does not clear the background first, so paintEvent has to cover the whole
        // widget; paintPage does, with an image filled white and sized to the widget's rectangle.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        m_preview->paintPage(painter, m_page, rect());
    }

private:
    LabelPrintPreview *m_preview;
    int m_page;
};

} // namespace

// The page count is taken from m_sheet, not from the parameter, which has been moved from by then.
// This relies on m_sheet being declared before m_pageCount.
LabelPrintPreview::LabelPrintPreview(LabelSheet sheet, QWidget *parent)
    : QDialog(parent), m_sheet(std::move(sheet)), m_pageCount(toolbox::pageCount(m_sheet)) {
    setObjectName(QStringLiteral("printPreviewDialog"));
    setWindowTitle(tr8(text::kTitle));
    auto *layout = new QVBoxLayout(this);

    auto *bar = new QHBoxLayout;
    auto *zoomCaption = new QLabel(tr8(text::kZoom), this);
    m_zoom = new QComboBox(this);
    // The accessible name is the caption without its shortcut mark and colon: "&Büyütme:" becomes
    // "Büyütme".
    name(m_zoom, "zoomChoice", zoomCaption->text().remove(QLatin1Char('&')).chopped(1));
    zoomCaption->setBuddy(m_zoom);
    for (const ZoomChoice &choice : kZoomChoices)
        m_zoom->addItem(tr8(choice.text));
    bar->addWidget(zoomCaption);
    bar->addWidget(m_zoom);
    bar->addStretch(1);
    m_pageText = new QLabel(tr8(text::kPageOf).arg(1).arg(m_pageCount), this);
    m_pageText->setObjectName(QStringLiteral("previewPageCount"));
    bar->addWidget(m_pageText);
    layout->addLayout(bar);

    m_pages = new QScrollArea(this);
    name(m_pages, "previewPages", tr8(text::kTitle));
    // Qt reports a scroll area as a mere filler; a reader says a panel of pages.
    widgets::setAccessibleRole(m_pages, QAccessible::Grouping);
    m_pages->setAlignment(Qt::AlignHCenter);
    m_pages->setBackgroundRole(QPalette::Dark);
    auto *column = new QWidget(m_pages);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setSpacing(kPageGap);
    columnLayout->setContentsMargins(kPageGap, kPageGap, kPageGap, kPageGap);
    for (int page = 0; page < m_pageCount; ++page) {
        auto *widget = new PreviewPage(this, page, column);
        columnLayout->addWidget(widget, 0, Qt::AlignHCenter);
        m_pageWidgets << widget;
    }
    // The column grows with its pages, which the zoom sizes.
    m_pages->setWidgetResizable(true);
    m_pages->setWidget(column);
    // The viewport is watched rather than the dialog, because the viewport's size is what the
    // fitting zooms are worked out from.
    m_pages->viewport()->installEventFilter(this);
    layout->addWidget(m_pages, 1);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *print = buttons->addButton(tr8(text::kPrint), QDialogButtonBox::AcceptRole);
    name(print, "previewPrintButton", tr8(text::kPrint).remove(QLatin1Char('&')).chopped(1));
    QPushButton *close = buttons->addButton(tr8(text::kClose), QDialogButtonBox::RejectRole);
    name(close, "previewCloseButton", tr8(text::kClose));
    layout->addWidget(buttons);

    // The dialog is closed first, so whoever handles printRequested can open another dialog
    // without this one still showing.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        accept();
        emit printRequested();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected after the box is filled, so adding the choices does not size the pages; the call
    // at the end of the constructor does that once.
    connect(m_zoom, &QComboBox::currentIndexChanged, this, &LabelPrintPreview::applyZoom);
    connect(m_pages->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &LabelPrintPreview::followPage);
    // A zoom can move the pages while the scroll value stays the same, so the range is followed as
    // well as the value.
    connect(m_pages->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &LabelPrintPreview::followPage);
    resize(720, 900);
    applyZoom();
    m_pages->setFocus();
}

// Gives the size of a page widget in logical pixels. At 100 % on a 96 dpi screen a millimetre is
// 96 / 25.4 = 3.78 pixels, so an A4 page 210 mm wide comes to about 794.
QSizeF LabelPrintPreview::pageSizePixels() const {
    const QSizeF paper = paperSizeMm(m_sheet.grid.paper);
    const ZoomChoice &choice = kZoomChoices[std::max(0, m_zoom->currentIndex())];
    // Room for one page and the gaps around it, less a scroll bar's width.
    const QSizeF room =
        QSizeF(m_pages->viewport()->size()) -
        QSizeF(2 * kPageGap + m_pages->verticalScrollBar()->sizeHint().width(), 2 * kPageGap);
    double pixelsPerMm = 0;
    switch (choice.fit) {
    case FitPage:
        pixelsPerMm = std::min(room.width() / paper.width(), room.height() / paper.height());
        break;
    case FitWidth:
        pixelsPerMm = room.width() / paper.width();
        break;
    case Scale:
        pixelsPerMm = logicalDpiX() / 25.4 * choice.percent / 100;
        break;
    }
    // The floor keeps the size positive when the view is smaller than the gaps: A4 then shrinks no
    // further than about 42 × 59 pixels.
    return paper * std::max(0.2, pixelsPerMm);
}

// Fixed scales do not depend on the view, so a resize leaves their cached images alone. The event
// is still handed to the base class.
bool LabelPrintPreview::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_pages->viewport() && event->type() == QEvent::Resize &&
        kZoomChoices[std::max(0, m_zoom->currentIndex())].fit != Scale)
        applyZoom();
    return QDialog::eventFilter(watched, event);
}

// The cached images have the old size, so they go. The map and the order list hold the same page
// numbers and must be emptied together; m_painted stays, as it counts over the dialog's whole
// life.
void LabelPrintPreview::applyZoom() {
    const QSize size = pageSizePixels().toSize();
    for (QWidget *page : std::as_const(m_pageWidgets))
        page->setFixedSize(size);
    m_cache.clear();
    m_cacheOrder.clear();
}

void LabelPrintPreview::followPage() {
    // The scroll value is the column's offset, so this is the view's middle in the column's
    // coordinates, the same as the page geometries below. A middle that falls in a gap counts for
    // the page after it.
    const int middle = m_pages->verticalScrollBar()->value() + m_pages->viewport()->height() / 2;
    int page = 0;
    while (page + 1 < m_pageCount && m_pageWidgets[page]->geometry().bottom() < middle)
        ++page;
    // Scrolling within a page ends here, so a screen reader is told of a change of page and not of
    // every step.
    if (page == m_currentPage)
        return;
    m_currentPage = page;
    const QString said = tr8(text::kPageOf).arg(page + 1).arg(m_pageCount);
    m_pageText->setText(said);
    emit pageInView(said);
}

void LabelPrintPreview::paintPage(QPainter &painter, int page, const QRect &target) {
    // The image is made in the screen's real pixels to stay sharp: at ratio 2 a target of 400 ×
    // 566 needs 800 × 1132.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QSize pixels = (QSizeF(target.size()) * ratio).toSize();
    auto cached = m_cache.find(page);
    // A size that differs, as after a move to a screen with another pixel ratio, counts as not
    // cached.
    if (cached == m_cache.end() || cached->second.size() != pixels) {
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter onImage(&image);
        const QSizeF paper = paperSizeMm(m_sheet.grid.paper);
        // From here a unit is a millimetre of paper, which is what paintLabelPage expects.
        onImage.scale(pixels.width() / paper.width(), pixels.height() / paper.height());
        paintLabelPage(onImage, m_sheet, page);
        // The painter has to let go of the image before it is moved into the cache.
        onImage.end();
        // Set after painting, so the scale above works in real pixels; drawImage then shows the
        // image at its logical size.
        image.setDevicePixelRatio(ratio);
        // A page repainted at another size keeps its place in the order, so no page is listed
        // twice. What goes is the page that entered first, whether or not it was shown since.
        if (cached == m_cache.end()) {
            m_cacheOrder.push_back(page);
            if (m_cacheOrder.size() > kCachedPages) {
                m_cache.erase(m_cacheOrder.front());
                m_cacheOrder.pop_front();
            }
        }
        cached = m_cache.insert_or_assign(page, std::move(image)).first;
        m_painted.insert(page);
    }
    painter.drawImage(target.topLeft(), cached->second);
}

} // namespace toolbox
