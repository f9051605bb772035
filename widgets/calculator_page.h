// SPDX-License-Identifier: GPL-3.0-or-later
// What every page of the main window offers the window, which drives its pages through this
// interface alone: clearing the reading, the ticks of the polling timers, the first state, and
// the request to show the About window. Pages know nothing of each other; the window wires them.
#pragma once

#include <QWidget>

namespace widgets {

class CalculatorPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Empties the page's reading (its named clearing group); a page that is never emptied keeps
    // the default.
    virtual void clearReading() {}
    // A tick of the page's computing timer: results from what the page shows.
    virtual void refreshResults() {}
    // A tick of the marker timer: band numbers follow the preview bars.
    virtual void followBars() {}
    // The page's state when the window is first shown.
    virtual void prepare() {}

signals:
    void aboutRequested();
};

} // namespace widgets
