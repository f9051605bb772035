// SPDX-License-Identifier: GPL-3.0-or-later
// The print preview of a label sheet: its pages one under the other, each painted when it comes
// into view, by the routine that paints the printout. Qt's own preview paints every page before
// it shows one, which on a long sheet (65 pages) keeps the window still for more than half a
// second.
#pragma once

#include "label_sheet.h"

#include <QDialog>

#include <deque>
#include <map>
#include <set>

class QComboBox;
class QImage;
class QLabel;
class QPainter;
class QScrollArea;

namespace toolbox {

class LabelPrintPreview final : public QDialog {
    Q_OBJECT
public:
    // Shows a copy of the sheet: it stays as it was while the page's inputs change.
    explicit LabelPrintPreview(LabelSheet sheet, QWidget *parent = nullptr);

    int pageCount() const { return m_pageCount; }
    // The page in the middle of the view, from 0.
    int currentPage() const { return m_currentPage; }
    // The pages painted so far, each counted once.
    int pagesPainted() const { return static_cast<int>(m_painted.size()); }

    // Paints page `page` into `target` (in the preview's pixels), from a small cache of the pages
    // painted last.
    void paintPage(QPainter &painter, int page, const QRect &target);

protected:
    // The fitting zooms follow the size of the pages' view.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The user asked to print what the preview shows.
    void printRequested();
    // Another page came into view: text says which ("Sayfa 2 / 3"), for a screen reader.
    void pageInView(const QString &text);

private:
    void applyZoom();
    QSizeF pageSizePixels() const;
    // Shows and tells "Sayfa 3 / 65" when another page comes to the middle of the view.
    void followPage();

    LabelSheet m_sheet;
    int m_pageCount = 1;
    int m_currentPage = 0;
    QComboBox *m_zoom = nullptr;    // zoomChoice
    QScrollArea *m_pages = nullptr; // previewPages
    QLabel *m_pageText = nullptr;   // previewPageCount
    QList<QWidget *> m_pageWidgets; // one a page, in order
    std::map<int, QImage> m_cache;  // pages painted at the current size
    std::deque<int> m_cacheOrder;   // oldest first
    std::set<int> m_painted;
};

} // namespace toolbox
