#include "colour_panel.h"

#include <QPainter>

ColourPanel::ColourPanel(QWidget *parent) : QAbstractButton(parent) { setFocusPolicy(Qt::NoFocus); }

QColor ColourPanel::fill() const { return palette().color(QPalette::Window); }

void ColourPanel::setFill(const QColor &fill) { setPanelFill(this, fill); }

void ColourPanel::setCaptionColour(const QColor &colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void ColourPanel::setFramed(bool framed) {
    m_framed = framed;
    update();
}

void ColourPanel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, fill());
    if (m_framed) {
        // An outer raised edge with a lowered one inside it.
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        auto edge = [&](QRect e, const QColor &topLeft, const QColor &bottomRight) {
            p.setPen(topLeft);
            p.drawLine(e.topLeft(), e.topRight());
            p.drawLine(e.topLeft(), e.bottomLeft());
            p.setPen(bottomRight);
            p.drawLine(e.bottomLeft(), e.bottomRight());
            p.drawLine(e.topRight(), e.bottomRight());
        };
        edge(r, light, dark);
        edge(r.adjusted(1, 1, -1, -1), dark, light);
    }
    // Captions are bold whatever the grid's font; set here, it costs no relayout per panel.
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(r.adjusted(m_framed ? 2 : 1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
}

void setPanelFill(QWidget *panel, const QColor &fill) {
    if (panelFill(panel) == fill && panel->autoFillBackground())
        return;
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, fill);
    panel->setPalette(p);
    panel->setAutoFillBackground(true);
}

QColor panelFill(const QWidget *panel) { return panel->palette().color(QPalette::Window); }

void buildColourGrid(
    QWidget *grid, std::span<const ColourPanelRow> rows,
    const std::function<int(int band)> &widthOfBand,
    const std::function<void(const ColourPanelRow &, const ColourPanel *)> &onClick) {
    for (const ColourPanelRow &row : rows) {
        const codes::BandColour &c = codes::ColourTable[row.colour];
        auto *panel = new ColourPanel(grid);
        panel->setObjectName(QString::fromLatin1(row.name));
        panel->setText(QString::fromUtf8(c.panelCaption.data(), c.panelCaption.size()));
        panel->setFill(QColor::fromRgb(c.fillRgb));
        panel->setCaptionColour(QColor::fromRgb(c.captionRgb));
        panel->setFramed(row.colour == codes::Renksiz);
        panel->setAccessibleName(QStringLiteral("%1. bant: %2")
                                     .arg(row.band)
                                     .arg(QString::fromUtf8(c.name.data(), c.name.size())));
        panel->setGeometry(row.x, row.y, widthOfBand(row.band), 17);
        QObject::connect(panel, &ColourPanel::clicked, grid,
                         [onClick, &row, panel] { onClick(row, panel); });
    }
}
