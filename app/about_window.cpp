// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_window.h"

#include "widgets/calculator_page.h"
#include "widgets/control_table.h"
#include "widgets/look.h"
#include "widgets/pictures.h"

#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <vector>

namespace app {

namespace {

using widgets::ControlRow;
using widgets::Kind;

enum Role : int { Unbound, Picture, Banner };

constexpr unsigned kRed = widgets::Bold | widgets::Red;
constexpr unsigned kBlack = widgets::Bold;

// clang-format off
constexpr ControlRow kControls[] = {
    {Kind::Group, Unbound, "bsSkinGroupBox1", nullptr, "...::  Vakro v" VAKRO_VERSION "  ::...", 8, 10, 401, 161, widgets::Bold | widgets::Arial14},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox1", "Programlayan  :", 7, 31, 0, 0, kRed},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox1", "Vakro Geliştirme Ekibi", 103, 31, 0, 0, kBlack},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox1", "Program Tarihi :", 7, 47, 0, 0, kRed},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox1", "2009/10", 103, 47, 0, 0, kBlack},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox1", "İşletim Sistemi :", 7, 62, 0, 0, kRed},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox1", "Windows (Tümü)", 103, 63, 0, 0, kBlack},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox1", "Programlama Dili :", 7, 94, 0, 0, kRed},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox1", "C++ ve Qt 6", 111, 95, 0, 0, kBlack},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox1", "Programın İçeriği :", 7, 110, 0, 0, kRed},
    {Kind::Label, Unbound, "ContentLabel", "bsSkinGroupBox1",
     "                           4 ve 5 Bantlı Dirençlerin\n"
     "Polyester ve Trimer Kondansatörlerin Renklerine\n"
     "göre Değerlerinin hesaplanması...", 7, 111, 274, 39, kBlack},
    {Kind::Image, Picture, "Image1", "bsSkinGroupBox1", nullptr, 282, 14, 115, 143, widgets::Stretch},

    {Kind::Group, Unbound, "bsSkinGroupBox2", nullptr, "...:: Açıklamalar ::...", 8, 173, 401, 343, widgets::Bold},
    // What the letters of the name stand for: vaKRO, Kod Renk Okuyucu.
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox2", "Vakro  :", 23, 29, 0, 0, kRed},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox2", "K", 120, 29, 0, 0, kRed},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox2", "od", 129, 29, 0, 0, kBlack},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox2", "R", 190, 29, 0, 0, kRed},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox2", "enk", 199, 29, 0, 0, kBlack},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox2", "O", 265, 29, 0, 0, kRed},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox2", "kuyucusu", 275, 29, 0, 0, kBlack},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox2", "Özellikleri", 23, 53, 0, 0, kRed},
    {Kind::Label, Unbound, "FeatureList", "bsSkinGroupBox2",
     "     Verilen Renklere Göre Direncin Değerini Ohm'un Ast ve Üst \n"
     "Katlarını Kullanıcıya Verir.\n"
     "     Verilen Direncin Değerlerine Göre direncin yaklaşık olarak\n"
     "Renklerini Verir.\n"
     "     Renklerin Konumunu Direnç üzerinde göstermektedir.\n"
     "     4 ve 5 Bantlı Dirençlerin Renklerini ve Değerlerini Verir.\n"
     "     Değer Hesabı Yapılırken Bantların Renklerini Yazar ve \n"
     "Bilmeyenler İçin Renklerin Değerlerini Gösterir.\n"
     "     Polyester Kondansatörün Değerlerini pF,nF,µF Cinsinden,\n"
     "Toleransını ve Voltunu Verir.\n"
     "     Mercimek Kondansatörlerinin Değerlerini Alfanümerik\n"
     "Kodlama Mantığını Göstermektedir.\n"
     "     Kondansatörün renklerinin Konumunu, Kondansatörün \n"
     "Üzerinde gösterir.\n"
     "     Trimer Kondansatörün Tipi Seçildiğinde Resim olarak\n"
     "göstermektedir.\n"
     "     Trimer Kondansatörün Tipi ve üzerindeki Renk Seçildiğinde\n"
     "Kapasitesini ve Çalışma Gerilimini Gösterir.",
     20, 69, 361, 234, kBlack},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox2", "1)-", 23, 68, 0, 0, kRed},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox2", "2)-", 23, 95, 0, 0, kRed},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox2", "3)-", 23, 121, 0, 0, kRed},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox2", "4)-", 23, 134, 0, 0, kRed},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox2", "5)-", 23, 147, 0, 0, kRed},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox2", "6)-", 23, 172, 0, 0, kRed},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox2", "7)-", 23, 199, 0, 0, kRed},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox2", "8)-", 23, 224, 0, 0, kRed},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox2", "9)-", 23, 252, 0, 0, kRed},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox2", "10)-", 18, 277, 0, 0, kRed},
    {Kind::Image, Banner, "Image2", "bsSkinGroupBox2", nullptr, 216, 308, 177, 33, widgets::Stretch},
};
// clang-format on
static_assert(widgets::tableSound<kControls>());

} // namespace

std::span<const widgets::ControlRow> TForm2::controlRows() { return kControls; }

namespace {

// One line of a label as drawn: where its first visible character stands, and its text.
struct Piece {
    QRect at;
    QString text;
};

QString withoutFrame(QString title) {
    const auto decoration = [](QChar c) { return c == u'.' || c == u':' || c.isSpace(); };
    while (!title.isEmpty() && decoration(title.front()))
        title.remove(0, 1);
    while (!title.isEmpty() && decoration(title.back()))
        title.chop(1);
    return title;
}

// The window's text in reading order, as a screen reader should tell it: each group's title
// without its dotted frame, then its rows top to bottom, the pieces of a row (a caption and its
// value, the letters that spell out the name) left to right, with no blank where they touch.
// A label of several lines leaves blanks at the start of a line for what stands before it: the
// labels left of it, top to bottom, go with those lines in turn (a number with its feature, a
// caption with its text), wherever the font puts the lines.
QString readingOf(const QWidget *window) {
    QStringList rows;
    for (const QGroupBox *group : window->findChildren<QGroupBox *>()) {
        rows << withoutFrame(group->title());
        const QList<QLabel *> labels = group->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        QList<const QLabel *> placed; // before an indented line, read with it
        std::vector<Piece> pieces;
        for (const QLabel *label : labels) {
            const QStringList lines = label->text().split(u'\n');
            if (lines.size() < 2)
                continue;
            const QFontMetrics fm(label->font());
            QList<const QLabel *> before;
            for (const QLabel *other : labels)
                if (other != label && !other->text().isEmpty() && !other->text().contains(u'\n') &&
                    other->x() < label->x() + fm.horizontalAdvance(lines.front()) &&
                    other->y() >= label->y() - 4 && other->y() < label->geometry().bottom())
                    before << other;
            std::sort(before.begin(), before.end(),
                      [](const QLabel *a, const QLabel *b) { return a->y() < b->y(); });
            for (qsizetype i = 0; i < lines.size(); ++i) {
                QString line = lines[i].trimmed();
                if (line.isEmpty())
                    continue;
                const int y = label->y() + static_cast<int>(i) * fm.height();
                QRect at(label->x(), y, 1, fm.height());
                if (lines[i].front().isSpace() && !before.isEmpty()) {
                    const QLabel *mark = before.takeFirst();
                    placed << mark;
                    line = mark->text().trimmed() + u' ' + line;
                    at.moveLeft(mark->x());
                }
                pieces.push_back({at, line});
            }
        }
        for (const QLabel *label : labels) {
            const QString text = label->text().trimmed();
            if (!text.isEmpty() && !label->text().contains(u'\n') && !placed.contains(label))
                pieces.push_back({QRect(label->pos(),
                                        QSize(label->fontMetrics().horizontalAdvance(label->text()),
                                              label->height())),
                                  text});
        }
        // Pieces whose tops lie within a few pixels share a row.
        std::stable_sort(pieces.begin(), pieces.end(),
                         [](const Piece &a, const Piece &b) { return a.at.top() < b.at.top(); });
        for (std::size_t first = 0; first < pieces.size();) {
            std::size_t end = first + 1;
            while (end < pieces.size() && pieces[end].at.top() - pieces[first].at.top() <= 4)
                ++end;
            std::sort(pieces.begin() + static_cast<std::ptrdiff_t>(first),
                      pieces.begin() + static_cast<std::ptrdiff_t>(end),
                      [](const Piece &a, const Piece &b) { return a.at.left() < b.at.left(); });
            QString row = pieces[first].text;
            for (std::size_t i = first + 1; i < end; ++i)
                row += (pieces[i].at.left() - pieces[i - 1].at.right() > 3 ? QStringLiteral(" ")
                                                                           : QString()) +
                       pieces[i].text;
            rows << row;
            first = end;
        }
    }
    return rows.join(u'\n');
}

} // namespace

TForm2::TForm2(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    widgets::setUpFixedWindow(this, QString::fromUtf8(widgets::kAboutCaption),
                              QStringLiteral("icon_about"), QSize(420, 526));
    const auto controls = widgets::buildControls(this, kControls, "About window");
    m_picture = controls.at<QLabel>(Picture);
    m_banner = controls.at<QLabel>(Banner);
    // A screen reader tells the whole text when the window opens, since its labels alone read
    // as fragments. The window itself takes the focus: it has no control of its own, and from
    // there Escape closes it.
    setAccessibleDescription(readingOf(this));
    setFocusPolicy(Qt::StrongFocus);
}

void TForm2::showEvent(QShowEvent *event) {
    // The pictures wait for the first showing: most sessions never open this window.
    if (m_picture->pixmap().isNull()) {
        m_picture->setPixmap(widgets::picture(QStringLiteral("about_picture"), true));
        m_banner->setPixmap(widgets::picture(QStringLiteral("about_banner"), true));
    }
    // Centred on the desktop of the main window's screen at each showing, wherever the main
    // window stands.
    const QWidget *anchor = parentWidget() ? parentWidget() : this;
    if (const QScreen *screen = anchor->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
    // Kept as the window's focus, it becomes the focus once the window is active.
    setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace app
