#include "pictures.h"

#include <QBitmap>
#include <QPixmapCache>

namespace ui {

QPixmap picture(const QString &name, bool transparentWhite) {
    const QString key = name + (transparentWhite ? QStringLiteral("/t") : QStringLiteral("/o"));
    QPixmap pix;
    if (QPixmapCache::find(key, &pix))
        return pix;
    pix.load(QStringLiteral(":/") + name);
    if (transparentWhite && !pix.isNull() && !pix.hasAlphaChannel())
        pix.setMask(pix.createMaskFromColor(Qt::white, Qt::MaskInColor));
    QPixmapCache::insert(key, pix);
    return pix;
}

} // namespace ui
