// SPDX-License-Identifier: GPL-3.0-or-later
#include "look.h"

#include "colour_panel.h"
#include "pictures.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QWidget>
#include <QWindow>

namespace widgets {

namespace {

// The keyboard's focus mark where Fusion's own is too pale to see (about 1,7:1 on a tab, 2,3:1 on
// buttons, edits and drop-down lists): a dotted line round rect in black or white, whichever
// stands out from the window.
void drawFocusMark(QPainter *painter, const QStyleOption *option, const QRect &rect) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(focusMarkOn(option->palette.color(QPalette::Window)), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
    painter->restore();
}

// Fusion, with the 20-pixel tab rows the page layouts assume, and drop-down lists that open
// below their box and scroll past eight rows (Fusion would open every list at its full length).
class VakroStyle final : public QProxyStyle {
public:
    VakroStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_TabBarTab)
            s.setHeight(20);
        return s;
    }

    // Fusion's focus mark on a tab is a pale frame drawn only once a key has moved the focus, so
    // the focus the window starts with on the tab row shows nothing. The tab is drawn as without
    // the focus, and its mark is the dotted line, whenever the row has the focus.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
        if (element != CE_TabBarTab || !tab || !(tab->state & State_HasFocus)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionTab plain(*tab);
        plain.state &= ~State_HasFocus;
        QProxyStyle::drawControl(element, &plain, painter, widget);
        drawFocusMark(painter, tab, tab->rect.adjusted(2, 2, -3, -1));
    }

    // Buttons, edits and drop-down lists keep Fusion's frame, with the dotted line on its edge
    // wherever Fusion shows the focus: on an edit whenever it has it, on the others once a key
    // has moved it.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        const bool focused = option->state & State_HasFocus;
        if ((element == PE_PanelLineEdit && focused) ||
            (element == PE_PanelButtonCommand && focused &&
             (option->state & State_KeyboardFocusChange)))
            drawFocusMark(painter, option, option->rect.adjusted(0, 0, -1, -1));
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox && (option->state & State_HasFocus) &&
            (option->state & State_KeyboardFocusChange))
            drawFocusMark(painter, option, option->rect.adjusted(0, 0, -1, -1));
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Qt adds the system menu to any window with a close button, again whenever it creates the
// native window; taken off the native window before it is mapped, it never reaches the window
// manager.
class WithoutSystemMenu final : public QObject {
public:
    explicit WithoutSystemMenu(QWidget *window) : QObject(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show)
            if (QWindow *native = static_cast<QWidget *>(watched)->windowHandle())
                native->setFlags(native->flags() & ~Qt::WindowSystemMenuHint);
        return false;
    }
};

} // namespace

QString firstOutlineFamily(const QStringList &families) {
    for (const QString &family : families)
        if (QFontDatabase::hasFamily(family) && QFontDatabase::isSmoothlyScalable(family))
            return family;
    return QStringLiteral("Liberation Sans");
}

QString sansFamily() {
    // Windows ships "MS Sans Serif" as a bitmap face: drawn larger and bold at our sizes, without
    // ı, ş, ğ or Ω, and as pictures in a PDF. Its TrueType counterpart has the same metrics.
    static const QString family = firstOutlineFamily({
        QStringLiteral("MS Sans Serif"),
#ifdef Q_OS_WIN
        QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Tahoma"),
        QStringLiteral("Segoe UI"),
#endif
    });
    return family;
}

QString arialFamily() {
    static const QString family = firstOutlineFamily({QStringLiteral("Arial")});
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

void setUpFixedWindow(QWidget *window, const QString &caption, const QString &iconPicture,
                      QSize size) {
    // A frame with a caption and a close button only. Without a system menu the X11 window
    // manager is asked for no menu button, which is where it draws the icon.
    window->setWindowFlags((window->windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    new WithoutSystemMenu(window);
    applyLook(window);
    window->setWindowTitle(caption);
    window->setWindowIcon(QIcon(picture(iconPicture, false)));
    window->setFixedSize(size);
}

} // namespace widgets
