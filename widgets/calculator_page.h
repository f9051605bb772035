// What every page of the main window offers the window: its clearing routine and the request to
// show the About window. Pages know nothing of each other; the window wires them.
#pragma once

#include <QWidget>

class CalculatorPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Empties the page's reading; a page without a reading to empty keeps the default.
    virtual void clearReading() {}

signals:
    void aboutRequested();
};
