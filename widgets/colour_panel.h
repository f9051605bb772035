// A flat clickable rectangle in one band colour with its caption on the left, as the colour
// grids show them. Fill and caption colour live in the palette (Window, WindowText), so a click
// handler can read the fill back from the panel itself.
#pragma once

#include "codes/colour_table.h"

#include <QAbstractButton>
#include <functional>
#include <span>

class ColourPanel : public QAbstractButton {
    Q_OBJECT
public:
    explicit ColourPanel(QWidget *parent = nullptr);

    QColor fill() const;
    void setFill(const QColor &fill);
    void setCaptionColour(const QColor &colour);
    // The "Renksiz" panel is framed so that its nearly white fill stands out.
    void setFramed(bool framed);

    QSize sizeHint() const override { return {82, 17}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    bool m_framed = false;
};

// Fill colour of any plain panel (bars, stripes, legs): kept in its palette.
void setPanelFill(QWidget *panel, const QColor &fill);
QColor panelFill(const QWidget *panel);

// One clickable colour of a grid: the handler Panel12Click is the click of "Panel12".
struct ColourPanelRow {
    const char *name;
    int band; // 1-based
    codes::Colour colour;
    int x, y;
};

// Creates a grid's panels, 17 pixels high, in the table's colours; each panel's click calls
// onClick with its own row and the panel itself.
void buildColourGrid(
    QWidget *grid, std::span<const ColourPanelRow> rows,
    const std::function<int(int band)> &widthOfBand,
    const std::function<void(const ColourPanelRow &, const ColourPanel *)> &onClick);
