// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture the program ships into resources/: run by hand after changing a drawing,
// then commit the files. Usage: draw_pictures <resources folder>
// The PNGs are drawn on a transparent background, so the program shows them as they are; the
// trimmer BMPs are 24-bit on white, and the program draws their white transparent.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

using Draw = std::function<void(QPainter &, QSize)>;

// The alpha byte is ignored and the colour is opaque, so rgb(0x000000) is solid black, not
// transparent.
QColor rgb(QRgb value) { return QColor::fromRgb(value); }

// The resistor drawings share these: kTan fills the body, kTanDark shades it and, darkened,
// outlines it, and kLead draws the wires.
const QColor kTan(0xD8, 0xB8, 0x84);
const QColor kTanDark(0xA8, 0x86, 0x58);
const QColor kLead(0x90, 0x90, 0x98);

// scale 2 draws the same picture at twice the resolution, for screens scaled by two.
QImage render(QSize size, bool whiteBackground, const Draw &draw, int scale = 1) {
    QImage img(size * scale, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is painted.
    img.fill(whiteBackground ? Qt::white : Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Scales coordinates, pen widths and text alike, so a drawing needs to know nothing of the
    // scale.
    p.scale(scale, scale);
    // The drawing gets the unscaled size: at scale 2 resistor.png is 656 by 358 pixels, yet is
    // still drawn in units of 328 by 179.
    draw(p, size);
    return img;
}

// The resistor of both preview boxes: bars land on it at x 95 to 265, y 45 to 122.
void resistor(QPainter &p, QSize) {
    QPen lead(kLead, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(lead);
    p.setBrush(Qt::NoBrush);
    QPainterPath left, right;
    // Each wire starts a few units inside the body's end, bends down in a curve and runs to the
    // picture's lower edge at y 179. The right one mirrors the left about x 178.
    left.moveTo(88, 84);
    left.lineTo(62, 84);
    left.quadTo(44, 84, 44, 104);
    left.lineTo(44, 179);
    right.moveTo(268, 84);
    right.lineTo(294, 84);
    right.quadTo(312, 84, 312, 104);
    right.lineTo(312, 179);
    p.drawPath(left);
    p.drawPath(right);

    // Both ends share the same x, so the shade runs straight down, light at the top and dark at
    // the bottom.
    QLinearGradient shade(0, 45, 0, 122);
    shade.setColorAt(0, kTan.lighter(115));
    shade.setColorAt(0.45, kTan);
    shade.setColorAt(1, kTanDark);
    QPainterPath body;
    // The middle piece overlaps both end caps (x 124 to 138 and 219 to 234); the default odd-even
    // rule would leave holes there.
    body.setFillRule(Qt::WindingFill);
    body.addRoundedRect(QRectF(84, 44, 54, 79), 22, 22);
    body.addRoundedRect(QRectF(219, 44, 54, 79), 22, 22);
    body.addRect(QRectF(124, 51, 110, 65));
    p.setPen(QPen(kTanDark.darker(130), 1.5));
    p.setBrush(shade);
    // simplified() merges the three shapes into one outline; without it the pen would also draw
    // the seams inside the body. Painted after the wires, the body covers their inner ends.
    p.drawPath(body.simplified());
}

void resistorSymbol(QPainter &p, QSize s) {
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const int mid = s.height() / 2;
    QPolygonF zigzag;
    zigzag << QPointF(2, mid) << QPointF(28, mid);
    // Even points go up and odd ones down, 10 units apart. At height 37 mid is 18, so the points
    // run (33, 8), (43, 28) and on to (83, 28). The 5 units before the first and after the last
    // point give the half strokes the same slope as the full ones.
    for (int i = 0; i < 6; ++i)
        zigzag << QPointF(33 + i * 10, i % 2 ? mid + 10 : mid - 10);
    zigzag << QPointF(88, mid) << QPointF(115, mid);
    p.drawPolyline(zigzag);
}

void aboutButton(QPainter &p, QSize s) {
    // The gradient's centre lies up and left of the disc's, which makes the highlight.
    QRadialGradient g(QPointF(9, 8), 14);
    g.setColorAt(0, QColor(0x6C, 0xA8, 0xF0));
    g.setColorAt(1, QColor(0x1B, 0x4F, 0xA8));
    p.setPen(QPen(QColor(0x12, 0x3A, 0x80), 1));
    p.setBrush(g);
    // Inset by 1 so that the outline stays inside the picture. The dot and stem below have fixed
    // places centred on x 12, right only for a size of 24 by 24.
    p.drawEllipse(QRectF(1, 1, s.width() - 2, s.height() - 2));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(10.5, 5, 3, 3));
    p.drawRoundedRect(QRectF(10.5, 10, 3, 9), 1, 1);
}

void bandedResistor(QPainter &p, QRectF r, const QList<QColor> &bands) {
    p.setPen(QPen(kTanDark.darker(130), 1.5));
    p.setBrush(kTan);
    p.drawRoundedRect(r, r.height() / 3, r.height() / 3);
    p.setPen(Qt::NoPen);
    // One step more than there are bands leaves room at both ends. Four bands on a body 205 wide
    // give a step of 41: the first band starts 28.7 from the left and is 18.45 wide. The bands
    // stop 1 short of the top and bottom edges.
    const qreal step = r.width() / (bands.size() + 1);
    for (int i = 0; i < bands.size(); ++i) {
        p.setBrush(bands[i]);
        p.drawRect(QRectF(r.left() + step * (i + 0.7), r.top() + 1, step * 0.45, r.height() - 2));
    }
}

void aboutPicture(QPainter &p, QSize s) {
    p.setPen(QPen(kLead, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 120), QPointF(305, 120));
    bandedResistor(p, QRectF(60, 80, 205, 80),
                   {rgb(0xFFFF00), rgb(0xA21A97), rgb(0xFF0000), rgb(0xC7C17A)});
    // A film capacitor below, its legs down.
    p.setPen(QPen(Qt::black, 6));
    // bandedResistor() leaves the painter without a pen, so one has to be set again before these
    // lines.
    p.drawLine(QPointF(130, 330), QPointF(130, 380));
    p.drawLine(QPointF(195, 330), QPointF(195, 380));
    p.setPen(QPen(Qt::black, 2));
    const QColor stripes[] = {rgb(0xFFFF00), rgb(0xA21A97), rgb(0xFF8000), rgb(0xFFFFFF),
                              rgb(0xFF0000)};
    for (int i = 0; i < 5; ++i) {
        p.setBrush(stripes[i]);
        // Five stripes of 26 from y 200 end at 330, just where the legs begin; drawn later, they
        // cover the legs' upper ends.
        p.drawRect(QRectF(105, 200 + i * 26, 115, 26));
    }
    QFont f(QStringLiteral("Liberation Sans"));
    // Set in pixels, not points, so the screen's resolution does not change the lettering's size.
    f.setPixelSize(40);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x1B, 0x4F, 0xA8));
    p.drawText(QRectF(0, 10, s.width(), 50), Qt::AlignCenter, QStringLiteral("Vakro"));
}

void aboutBanner(QPainter &p, QSize s) {
    bandedResistor(p, QRectF(6, 16, 110, 30),
                   {rgb(0x800000), rgb(0x000000), rgb(0xFF0000), rgb(0xC7C17A)});
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(34);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x1B, 0x4F, 0xA8));
    // The version is part of the drawn text, so a change to it shows only after this string is
    // edited and the pictures are drawn again.
    p.drawText(QRectF(126, 0, s.width() - 126, s.height()), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Vakro v2.1"));
}

void iconMain(QPainter &p, QSize) {
    // render() switches smoothing on; at 32 pixels this icon is drawn on whole pixels with hard
    // edges instead.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
    p.drawLine(0, 16, 31, 16);
    p.setPen(QPen(QColor(0x80, 0x60, 0x30), 1));
    p.setBrush(kTan);
    p.drawRoundedRect(QRect(5, 9, 22, 14), 4, 4);
    const QColor bands[] = {rgb(0xFFFF00), rgb(0x800080), rgb(0xFF0000), rgb(0xC0C0C0)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(bands[i]);
        p.drawRect(8 + i * 5, 10, 3, 13);
    }
}

void iconAbout(QPainter &p, QSize s) {
    // aboutButton() has fixed inner coordinates, so the painter is scaled, 32 / 24 for this icon,
    // and the size passed on stays 24 by 24.
    p.scale(s.width() / 24.0, s.height() / 24.0);
    aboutButton(p, QSize(24, 24));
}

// A trimmer seen from above: a body of the given shape and colour, a round rotor with its slot.
struct Trimmer {
    QColor body;
    // The drawings below fill this struct by position, and two bools stand side by side: shape
    // first, then mounting.
    bool roundBody;
    bool smd; // flat contacts at the sides rather than wire legs
    // Read only when smd is false.
    int legs;
};

void trimmer(QPainter &p, QSize s, const Trimmer &t) {
    // Margins of 20 at the sides, 14 above and 32 below, the last leaving room for legs. A picture
    // of 179 by 158 gives an area of 139 by 112, hence a body 112 square, centred across and set
    // at the top.
    const QRectF area(20, 14, s.width() - 40, s.height() - 46);
    const qreal side = std::min(area.width(), area.height());
    const QRectF body(area.center().x() - side / 2, area.top(), side, side);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 6, Qt::SolidLine, Qt::FlatCap));
    if (t.smd) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xC8, 0xC8, 0xC8));
        // Each contact is 22 wide: 14 stick out beyond the body and 8 lie beneath it, as the body
        // is painted afterwards.
        p.drawRect(QRectF(body.left() - 14, body.center().y() - 16, 22, 32));
        p.drawRect(QRectF(body.right() - 8, body.center().y() - 16, 22, 32));
    } else {
        for (int i = 0; i < t.legs; ++i) {
            // Spaces the legs evenly inside the body's width: three stand at a quarter, half and
            // three quarters of it, two at the thirds.
            const qreal x = body.left() + side * (i + 1) / (t.legs + 1);
            p.drawLine(QPointF(x, body.bottom() - 4), QPointF(x, s.height() - 4));
        }
    }
    p.setPen(QPen(t.body.darker(160), 2));
    p.setBrush(t.body);
    if (t.roundBody)
        p.drawEllipse(body);
    else
        p.drawRoundedRect(body, 6, 6);
    // A fifth taken off each side leaves a rotor three fifths as wide as the body.
    const QRectF rotor = body.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
    p.setBrush(QColor(0xE8, 0xE8, 0xE0));
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 2));
    p.drawEllipse(rotor);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), side * 0.07, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = rotor.center();
    const qreal r = rotor.width() * 0.38;
    // The slot runs from upper left to lower right through the centre, about three quarters of the
    // rotor's width long, so its round ends stay inside the rim.
    p.drawLine(c - QPointF(r * 0.7, r * 0.7), c + QPointF(r * 0.7, r * 0.7));
}

bool save(const QImage &img, const QString &path) {
    const bool bmp = path.endsWith(QLatin1String(".bmp"));
    // RGB888 has no alpha channel, which makes the BMP 24-bit; a picture saved this way needs the
    // white background, as its transparency would be lost.
    const QImage out = bmp ? img.convertToFormat(QImage::Format_RGB888) : img;
    // The file type follows from the suffix. Folders are not created, so the target has to exist.
    if (!out.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[]) {
    // Drawing text with QPainter needs the application object, even though no window opens.
    QApplication app(argc, argv);
    // Without an argument the folder is taken relative to the current directory.
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources"));
    struct Picture {
        const char *file;
        QSize size;
        bool white;
        Draw draw;
    };
    const Picture pictures[] = {
        {"resistor.png", {328, 179}, false, resistor},
        {"resistor_symbol.png", {117, 37}, false, resistorSymbol},
        {"about_button.png", {24, 24}, false, aboutButton},
        {"about_picture.png", {325, 389}, false, aboutPicture},
        {"about_banner.png", {342, 62}, false, aboutBanner},
        {"icon_main.png", {32, 32}, false, iconMain},
        {"icon_about.png", {32, 32}, false, iconAbout},
        // Surface-mount trimmers, 2, 4 and 3 mm.
        {"TK1.bmp",
         {179, 149},
         true,
         [](QPainter &p, QSize s) {
             trimmer(p, s, {QColor(0x7C, 0xD0, 0x70), false, true, 0});
         }},
        {"TK2.bmp",
         {179, 158},
         true,
         [](QPainter &p, QSize s) {
             trimmer(p, s, {QColor(0x30, 0x30, 0x30), false, true, 0});
         }},
        {"TK3.bmp",
         {179, 158},
         true,
         [](QPainter &p, QSize s) {
             trimmer(p, s, {rgb(0x3060D0), false, true, 0});
         }},
        // Miniature 5 mm, single-turn, CV ceramic and ceramic trimmers on wire legs.
        {"TK4.bmp",
         {179, 158},
         true,
         [](QPainter &p, QSize s) {
             trimmer(p, s, {QColor(0xE8, 0xD0, 0x20), false, false, 3});
         }},
        {"TK5.bmp",
         {179, 158},
         true,
         [](QPainter &p, QSize s) {
             trimmer(p, s, {QColor(0xF0, 0xE0, 0x40), true, false, 3});
         }},
        {"TK6.bmp",
         {178, 157},
         true,
         [](QPainter &p, QSize s) {
             trimmer(p, s, {QColor(0xD0, 0x30, 0x30), true, false, 2});
         }},
        {"TK7.bmp",
         {178, 157},
         true,
         [](QPainter &p, QSize s) {
             trimmer(p, s, {QColor(0x40, 0x70, 0xE0), false, false, 2});
         }},
    };
    bool ok = true;
    for (const Picture &pic : pictures) {
        const QString file = QString::fromLatin1(pic.file);
        // &= evaluates save() even after a failure, so the remaining pictures are still written
        // and one failure is enough for exit code 1.
        ok &= save(render(pic.size, pic.white, pic.draw), dir.filePath(file));
        // The drawings of the main window also come at twice the size; the trimmer BMPs and
        // the icons keep their one given size.
        if (file.startsWith(QLatin1String("resistor")) || file.startsWith(QLatin1String("about_")))
            ok &= save(render(pic.size, pic.white, pic.draw, 2),
                       dir.filePath(
                           QString(file).replace(QLatin1String(".png"), QLatin1String("@2x.png"))));
    }
    return ok ? 0 : 1;
}
