// SPDX-License-Identifier: GPL-3.0-or-later
#include "trimmer_page.h"

#include "codes/capacitor_codes.h"
#include "codes/colour_names.h"
#include "codes/spoken_reading.h"
#include "widgets/accessibility.h"
#include "widgets/control_table.h"
#include "widgets/pictures.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace capacitor {

namespace {

using widgets::ControlRow;
using widgets::Kind;
using widgets::qs;

enum Role : int {
    Unbound,
    TypeBox,
    ColourBox,
    Picture,
    Capacitance,
    Voltage,
    Paragraph,
    AboutButton
};

constexpr unsigned kResult = widgets::Centred | widgets::Arial16 | widgets::Bold;

// clang-format off
constexpr ControlRow kControls[] = {
    {Kind::Group, Unbound, "bsSkinGroupBox18", nullptr, "Önizleme", 16, 24, 177, 183, widgets::Bold},
    {Kind::Image, Picture, "Image6", "bsSkinGroupBox18", nullptr, 1, 23, 175, 159, widgets::Stretch | widgets::Transparent},
    {Kind::Group, Unbound, "bsSkinGroupBox19", nullptr, "Seçenekler", 198, 24, 455, 183, widgets::Bold},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox19", "Kondansatörün Tipini Seçiniz   :", 7, 43, 0, 0, widgets::Bold, widgets::kNoFill, "ComboBox1"},
    {Kind::Combo, TypeBox, "ComboBox1", "bsSkinGroupBox19", "", 192, 40, 257, 20},
    {Kind::Label, Unbound, nullptr, "bsSkinGroupBox19", "Kondansatörde mevcut olan Renk  :", 7, 68, 0, 0, widgets::Bold, widgets::kNoFill, "combobox2"},
    {Kind::EditCombo, ColourBox, "combobox2", "bsSkinGroupBox19", "", 216, 65, 233, 20},
    {Kind::Group, Unbound, "bsSkinGroupBox20", "bsSkinGroupBox19", "Değerler", 6, 92, 443, 17, widgets::Bold | widgets::Frameless},
    {Kind::Group, Unbound, "bsSkinGroupBox21", "bsSkinGroupBox19", "Kapasitesi (pikofarat)", 69, 116, 150, 59, widgets::Bold},
    {Kind::Label, Capacitance, "pf", "bsSkinGroupBox21", "", 1, 23, 148, 35, kResult},
    {Kind::Group, Unbound, "bsSkinGroupBox22", "bsSkinGroupBox19", "Çalışma Gerilimi (DC)", 226, 116, 150, 59, widgets::Bold},
    {Kind::Label, Voltage, "deger", "bsSkinGroupBox22", "", 1, 23, 148, 35, kResult},
    {Kind::Label, Paragraph, "bsSkinStdLabel134", nullptr,
     "Trimer Kondansatörlerin boyutları oldukça küçülmüştür.\n"
     "Elemanın boyutu küçüldüğü için üzerine kapasite sınır değerlerini yazmak mümkün olmamaktadır.\n"
     "Bu yüzden üreticiler kapasite sınırlarını belirtmek için renk kodu kullanmaktadırlar.Dolayısıyla elemanın\n"
     "kapasite sınırlarını bulabilmek için renk kodunu bilmek gerekir..",
     16, 224, 577, 52, widgets::Bold},
    {Kind::ImageButton, AboutButton, "PNGButton4", nullptr, "about_button", 621, 353, 23, 23},
};
// clang-format on
static_assert(widgets::tableSound<kControls>());

} // namespace

std::span<const widgets::ControlRow> TrimmerPage::controlRows() { return kControls; }

TrimmerPage::TrimmerPage(QWidget *parent) : CalculatorPage(parent) {
    const auto controls = widgets::buildControls(this, kControls, "trimmer page");
    m_type = controls.at<QComboBox>(TypeBox);
    m_colour = controls.at<QComboBox>(ColourBox);
    m_picture = controls.at<QLabel>(Picture);
    m_capacitance = controls.at<QLabel>(Capacitance);
    m_voltage = controls.at<QLabel>(Voltage);

    for (const auto &t : codes::TrimmerTypes)
        m_type->addItem(qs(t.type));
    connect(m_type, &QComboBox::currentIndexChanged, this, &TrimmerPage::ComboBox1Change);
    connect(m_colour->lineEdit(), &QLineEdit::editingFinished, this,
            &TrimmerPage::spellColourAsListed);
    offerAbout(controls.at<QAbstractButton>(AboutButton));
    // Screen readers: each result by the caption of its box; what it shows is its description.
    for (QLabel *result : {m_capacitance, m_voltage})
        result->setAccessibleName(static_cast<QGroupBox *>(result->parentWidget())->title());
    // The fixed paragraph describes the page, for where-am-I. As a paragraph rather than a loose
    // label it is no longer read out on every entry to the page.
    auto *paragraph = controls.at<QLabel>(Paragraph);
    setAccessibleDescription(paragraph->text());
    widgets::withoutGroupName(paragraph, QAccessible::Paragraph);
}

void TrimmerPage::ComboBox1Change() {
    const std::string type = m_type->currentText().toStdString();
    const codes::TrimmerType *t = codes::trimmerType(type);
    if (!t)
        return;
    m_pendingPicture = qs(t->picture);
    if (isVisible())
        showPicture();
    m_colour->clear();
    for (const auto &row : codes::trimmerColours(type))
        m_colour->addItem(qs(row.colour));
    m_colour->setCurrentIndex(0);
    m_colour->setEditText(m_colour->itemText(0));
}

void TrimmerPage::showEvent(QShowEvent *event) {
    showPicture();
    CalculatorPage::showEvent(event);
}

void TrimmerPage::showPicture() {
    if (m_pendingPicture.isEmpty())
        return;
    m_picture->setPixmap(widgets::picture(m_pendingPicture, true));
    m_pendingPicture.clear();
}

void TrimmerPage::spellColourAsListed() {
    const QString typed = m_colour->currentText();
    const std::string folded = codes::foldName(typed.toStdString());
    for (int i = 0; i < m_colour->count(); ++i) {
        const QString listed = m_colour->itemText(i);
        if (listed != typed && codes::foldName(listed.toStdString()) == folded) {
            m_colour->setCurrentIndex(i);
            m_colour->setEditText(listed);
            return;
        }
    }
}

void TrimmerPage::refreshResults() {
    const codes::TrimmerRow *row = codes::findTrimmer(m_type->currentText().toStdString(),
                                                      m_colour->currentText().toStdString());
    widgets::writeText(m_capacitance, row ? qs(row->capacitance) : QString());
    widgets::writeText(m_voltage, row ? qs(row->voltage) : QString());
    // The colour is part of what is told: a new type resets it, which a reader would not hear.
    tellReading(row ? qs(codes::spokenReading({row->colour, row->capacitance, row->voltage}))
                    : QString());
}

} // namespace capacitor
