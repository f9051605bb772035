// SPDX-License-Identifier: GPL-3.0-or-later
#include "band_strip.h"

#include "codes/iec60062.h"
#include "codes/marking_answer.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace widgets {

namespace {

constexpr QRgb kBody = 0xE8D3A8; // a beige body, as most carbon-film parts have
constexpr QRgb kLead = 0x8A8A8A;

} // namespace

QColor bandFill(codes::Colour colour) {
    if (colour == codes::Renksiz)
        return QColor(kBody);
    return QColor::fromRgb(codes::bandPaint(colour).fillRgb);
}

void paintBands(QPainter &painter, const QRectF &rect, std::span<const codes::Colour> bands) {
    if (bands.empty() || rect.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const qreal h = rect.height();
    const QRectF body(rect.left() + rect.width() * 0.12, rect.top() + h * 0.1, rect.width() * 0.76,
                      h * 0.8);
    painter.setPen(QPen(QColor(kLead), std::max<qreal>(1, h * 0.08)));
    painter.drawLine(QPointF(rect.left(), rect.center().y()),
                     QPointF(rect.right(), rect.center().y()));
    QPainterPath outline;
    outline.addRoundedRect(body, h * 0.25, h * 0.25);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(kBody));
    painter.drawPath(outline);

    // Bands evenly spaced on the left three quarters, the last one alone near the right end.
    painter.setClipPath(outline);
    const auto count = static_cast<int>(bands.size());
    const qreal width = body.width() / 12;
    const qreal firstX = body.left() + body.width() * 0.12;
    const qreal step = count > 1 ? (body.width() * 0.58 - width) / std::max(1, count - 2) : 0;
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1 && count > 1;
        const qreal x = last ? body.right() - body.width() * 0.12 - width : firstX + i * step;
        const codes::Colour c = bands[static_cast<std::size_t>(i)];
        if (c == codes::Renksiz)
            continue;
        painter.setPen(QPen(Qt::black, 0.5));
        painter.setBrush(bandFill(c));
        painter.drawRect(QRectF(x, body.top() - 1, width, body.height() + 2));
    }
    painter.restore();
}

QString bandNamesText(std::span<const codes::Colour> bands) {
    return QString::fromStdString(codes::bandNames(bands));
}

BandStrip::BandStrip(QWidget *parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void BandStrip::setBands(std::span<const codes::Colour> bands) {
    m_bands.assign(bands.begin(), bands.end());
    setAccessibleDescription(bandNamesText(m_bands));
    update();
}

QSize BandStrip::sizeHint() const {
    return {fontMetrics().height() * 12, fontMetrics().height() * 2};
}
QSize BandStrip::minimumSizeHint() const {
    return {fontMetrics().height() * 6, fontMetrics().height() * 2};
}

void BandStrip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const qreal h = height();
    paintBands(painter, QRectF(0, 0, std::min<qreal>(width(), h * 6), h), m_bands);
}

} // namespace widgets
