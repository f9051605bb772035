#include "trimmer_page.h"

#include "codes/capacitor_codes.h"
#include "widgets/control_table.h"
#include "widgets/pictures.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

namespace {

using ui::ControlRow;
using ui::Kind;

constexpr unsigned kResult = ui::Centred | ui::Arial16 | ui::Bold;

// clang-format off
constexpr ControlRow kControls[] = {
    {Kind::Group, "bsSkinGroupBox18", nullptr, "Önizleme", 16, 24, 177, 183, ui::Bold},
    {Kind::Image, "Image6", "bsSkinGroupBox18", nullptr, 1, 23, 175, 159, ui::Stretch | ui::Transparent},
    {Kind::Group, "bsSkinGroupBox19", nullptr, "Seçenekler", 198, 24, 455, 183, ui::Bold},
    {Kind::Label, nullptr, "bsSkinGroupBox19", "Kondansatörün Tipini Seçiniz   :", 7, 43, 0, 0, ui::Bold, ui::kNoFill, "ComboBox1"},
    {Kind::Combo, "ComboBox1", "bsSkinGroupBox19", "", 192, 40, 257, 20},
    {Kind::Label, nullptr, "bsSkinGroupBox19", "Kondansatörde mevcut olan Renk  :", 7, 68, 0, 0, ui::Bold, ui::kNoFill, "combobox2"},
    {Kind::EditCombo, "combobox2", "bsSkinGroupBox19", "", 216, 65, 233, 20},
    {Kind::Group, "bsSkinGroupBox20", "bsSkinGroupBox19", "Değerler", 6, 92, 443, 17, ui::Bold | ui::Frameless},
    {Kind::Group, "bsSkinGroupBox21", "bsSkinGroupBox19", "Kapasitesi (pikofarat)", 69, 116, 150, 59, ui::Bold},
    {Kind::Label, "pf", "bsSkinGroupBox21", "", 1, 23, 148, 35, kResult},
    {Kind::Group, "bsSkinGroupBox22", "bsSkinGroupBox19", "Çalışma Gerilimi (DC)", 226, 116, 150, 59, ui::Bold},
    {Kind::Label, "deger", "bsSkinGroupBox22", "", 1, 23, 148, 35, kResult},
    {Kind::Label, "bsSkinStdLabel134", nullptr,
     "Trimer Kondansatörlerin boyutları oldukça küçülmüştür.\n"
     "Elemanın boyutu küçüldüğü için üzerine kapasite sınır değerlerini yazmak mümkün olmamaktadır.\n"
     "Bu yüzden üreticiler kapasite sınırlarını belirtmek için renk kodu kullanmaktadırlar.Dolayısıyla elemanın\n"
     "kapasite sınırlarını bulabilmek için renk kodunu bilmek gerekir..",
     16, 224, 577, 52, ui::Bold},
    {Kind::ImageButton, "PNGButton4", nullptr, "about_button", 621, 353, 23, 23},
};
// clang-format on

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

TrimmerPage::TrimmerPage(QWidget *parent) : CalculatorPage(parent) {
    auto named = ui::buildControls(this, kControls);
    auto get = [&named](const char *name) { return named.value(QString::fromLatin1(name)); };
    m_type = qobject_cast<QComboBox *>(get("ComboBox1"));
    m_colour = qobject_cast<QComboBox *>(get("combobox2"));
    m_picture = qobject_cast<QLabel *>(get("Image6"));
    m_capacitance = qobject_cast<QLabel *>(get("pf"));
    m_voltage = qobject_cast<QLabel *>(get("deger"));

    for (const auto &t : codes::TrimmerTypes)
        m_type->addItem(qs(t.type));
    connect(m_type, &QComboBox::currentIndexChanged, this, &TrimmerPage::ComboBox1Change);
    connect(qobject_cast<QToolButton *>(get("PNGButton4")), &QToolButton::clicked, this,
            &CalculatorPage::aboutRequested);
}

void TrimmerPage::ComboBox1Change() {
    const std::string type = m_type->currentText().toStdString();
    const codes::TrimmerType *t = codes::trimmerType(type);
    if (!t)
        return;
    m_picture->setPixmap(ui::picture(qs(t->picture), true));
    m_colour->clear();
    for (const auto &row : codes::trimmerColours(type))
        m_colour->addItem(qs(row.colour));
    m_colour->setCurrentIndex(0);
    m_colour->setEditText(m_colour->itemText(0));
}

void TrimmerPage::refreshResults() {
    const codes::TrimmerRow *row = codes::findTrimmer(m_type->currentText().toStdString(),
                                                      m_colour->currentText().toStdString());
    ui::writeText(m_capacitance, row ? qs(row->capacitance) : QString());
    ui::writeText(m_voltage, row ? qs(row->voltage) : QString());
}
