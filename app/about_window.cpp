#include "about_window.h"

#include "widgets/control_table.h"
#include "widgets/look.h"
#include "widgets/pictures.h"

#include <QLabel>
#include <utility>

namespace {

using ui::ControlRow;
using ui::Kind;

constexpr unsigned kRed = ui::Bold | ui::Red;
constexpr unsigned kBlack = ui::Bold;

// clang-format off
constexpr ControlRow kControls[] = {
    {Kind::Group, "bsSkinGroupBox1", nullptr, "...::  Vakro v2.1  ::...", 8, 10, 401, 161, ui::Bold | ui::Arial14},
    {Kind::Label, nullptr, "bsSkinGroupBox1", "Programlayan  :", 7, 31, 0, 0, kRed},
    {Kind::Label, nullptr, "bsSkinGroupBox1", "Vakro Geliştirme Ekibi", 103, 31, 0, 0, kBlack},
    {Kind::Label, nullptr, "bsSkinGroupBox1", "Program Tarihi :", 7, 47, 0, 0, kRed},
    {Kind::Label, nullptr, "bsSkinGroupBox1", "2009/10", 103, 47, 0, 0, kBlack},
    {Kind::Label, nullptr, "bsSkinGroupBox1", "İşletim Sistemi :", 7, 62, 0, 0, kRed},
    {Kind::Label, nullptr, "bsSkinGroupBox1", "Windows (Tümü)", 103, 63, 0, 0, kBlack},
    {Kind::Label, nullptr, "bsSkinGroupBox1", "Programlama Dili :", 7, 94, 0, 0, kRed},
    {Kind::Label, nullptr, "bsSkinGroupBox1", "C++ ve Qt 6", 111, 95, 0, 0, kBlack},
    {Kind::Label, nullptr, "bsSkinGroupBox1", "Programın İçeriği :", 7, 110, 0, 0, kRed},
    {Kind::Label, "ContentLabel", "bsSkinGroupBox1",
     "                           4 ve 5 Bantlı Dirençlerin\n"
     "Polyester ve Trimer Kondansatörlerin Renklerine\n"
     "göre Değerlerinin hesaplanması...", 7, 111, 274, 39, kBlack},
    {Kind::Image, "Image1", "bsSkinGroupBox1", nullptr, 282, 14, 115, 143, ui::Stretch},

    {Kind::Group, "bsSkinGroupBox2", nullptr, "...:: Açıklamalar ::...", 8, 173, 401, 343, ui::Bold},
    // What the letters of the name stand for: vaKRO, Kod Renk Okuyucu.
    {Kind::Label, nullptr, "bsSkinGroupBox2", "Vakro  :", 23, 29, 0, 0, kRed},
    {Kind::Label, nullptr, "bsSkinGroupBox2", "K", 120, 29, 0, 0, kRed},
    {Kind::Label, nullptr, "bsSkinGroupBox2", "od", 129, 29, 0, 0, kBlack},
    {Kind::Label, nullptr, "bsSkinGroupBox2", "R", 190, 29, 0, 0, kRed},
    {Kind::Label, nullptr, "bsSkinGroupBox2", "enk", 199, 29, 0, 0, kBlack},
    {Kind::Label, nullptr, "bsSkinGroupBox2", "O", 265, 29, 0, 0, kRed},
    {Kind::Label, nullptr, "bsSkinGroupBox2", "kuyucusu", 275, 29, 0, 0, kBlack},
    {Kind::Label, nullptr, "bsSkinGroupBox2", "Özellikleri", 23, 53, 0, 0, kRed},
    {Kind::Label, "FeatureList", "bsSkinGroupBox2",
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
    {Kind::Label, nullptr, "bsSkinGroupBox2", "1)-", 23, 68, 0, 0, kRed},
    {Kind::Label, nullptr, "bsSkinGroupBox2", "2)-", 23, 95, 0, 0, kRed},
    {Kind::Label, nullptr, "bsSkinGroupBox2", "3)-", 23, 121, 0, 0, kRed},
    {Kind::Label, nullptr, "bsSkinGroupBox2", "4)-", 23, 134, 0, 0, kRed},
    {Kind::Label, nullptr, "bsSkinGroupBox2", "5)-", 23, 147, 0, 0, kRed},
    {Kind::Label, nullptr, "bsSkinGroupBox2", "6)-", 23, 172, 0, 0, kRed},
    {Kind::Label, nullptr, "bsSkinGroupBox2", "7)-", 23, 199, 0, 0, kRed},
    {Kind::Label, nullptr, "bsSkinGroupBox2", "8)-", 23, 224, 0, 0, kRed},
    {Kind::Label, nullptr, "bsSkinGroupBox2", "9)-", 23, 252, 0, 0, kRed},
    {Kind::Label, nullptr, "bsSkinGroupBox2", "10)-", 18, 277, 0, 0, kRed},
    {Kind::Image, "Image2", "bsSkinGroupBox2", nullptr, 216, 308, 177, 33, ui::Stretch},
};
// clang-format on

} // namespace

TForm2::TForm2(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form2"));
    ui::applyLook(this);
    setWindowTitle(QStringLiteral("Program Hakkında"));
    setWindowIcon(QIcon(ui::picture(QStringLiteral("icon_about"), false)));
    setFixedSize(420, 526);
    ui::buildControls(this, kControls);
}

void TForm2::showEvent(QShowEvent *event) {
    // The pictures wait for the first showing: most sessions never open this window.
    if (!m_picturesLoaded) {
        m_picturesLoaded = true;
        for (auto [label, name] :
             {std::pair{"Image1", "about_picture"}, {"Image2", "about_banner"}})
            findChild<QLabel *>(QString::fromLatin1(label))
                ->setPixmap(ui::picture(QString::fromLatin1(name), true));
    }
    QDialog::showEvent(event);
}
