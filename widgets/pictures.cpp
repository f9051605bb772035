// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmapCache>

namespace widgets {

namespace {

// Pure white becomes transparent; one pass over the pixels, no mask bitmap.
QImage withoutWhite(QImage image) {
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu)
                line[x] = 0;
    }
    return image;
}

} // namespace

QPixmap picture(const QString &name, bool transparentWhite) {
    const QString key = name + (transparentWhite ? QStringLiteral("/t") : QStringLiteral("/o"));
    QPixmap pix;
    if (QPixmapCache::find(key, &pix))
        return pix;
    // On a screen scaled by two, a drawing made at twice the size where there is one.
    const QString sharp = QStringLiteral(":/") + name + QStringLiteral("@2x");
    const bool useSharp = qApp->devicePixelRatio() > 1 && QFile::exists(sharp);
    QImage image(useSharp ? sharp : QStringLiteral(":/") + name);
    if (useSharp)
        image.setDevicePixelRatio(2);
    if (transparentWhite && !image.isNull() && !image.hasAlphaChannel())
        image = withoutWhite(std::move(image));
    pix = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pix);
    return pix;
}

} // namespace widgets
