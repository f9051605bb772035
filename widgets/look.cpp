#include "look.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <QWidget>

namespace ui {

namespace {

// Fusion, with the 20-pixel tab rows the page layouts assume.
class VakroStyle : public QProxyStyle {
public:
    VakroStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_TabBarTab)
            s.setHeight(20);
        return s;
    }
};

QString installedOr(const QString &family) {
    return QFontDatabase::hasFamily(family) ? family : QStringLiteral("Liberation Sans");
}

} // namespace

QString sansFamily() {
    static const QString family = installedOr(QStringLiteral("MS Sans Serif"));
    return family;
}

QString arialFamily() {
    static const QString family = installedOr(QStringLiteral("Arial"));
    return family;
}

void applyLook(QWidget *window) {
    // A widget's own style does not reach its children, so the look is the application's.
    if (!dynamic_cast<VakroStyle *>(QApplication::style()))
        QApplication::setStyle(new VakroStyle);
    window->setPalette(QApplication::style()->standardPalette());
    QFont f(sansFamily());
    f.setPointSize(8);
    window->setFont(f);
}

} // namespace ui
