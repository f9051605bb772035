#include "look.h"

#include <QApplication>
#include <QFont>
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

} // namespace

void applyLook(QWidget *window) {
    // "MS Sans Serif" and "Arial" are what the layout was measured in; Liberation Sans keeps
    // their metrics.
    for (const char *family : {"MS Sans Serif", "Arial"})
        QFont::insertSubstitution(QString::fromLatin1(family), QStringLiteral("Liberation Sans"));
    // A widget's own style does not reach its children, so the look is the application's.
    if (!dynamic_cast<VakroStyle *>(QApplication::style()))
        QApplication::setStyle(new VakroStyle);
    window->setPalette(QApplication::style()->standardPalette());
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    window->setFont(f);
}

} // namespace ui
