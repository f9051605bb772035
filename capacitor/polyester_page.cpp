#include "polyester_page.h"

#include "codes/capacitor_codes.h"
#include "widgets/control_table.h"
#include "widgets/key_filter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

using ui::ControlRow;
using ui::Kind;
using ui::kNoFill;
using namespace codes;

constexpr std::uint32_t kBlankStripe = 0xE4E1E8;
constexpr std::uint32_t kSilver = 0xC0C0C0;
constexpr unsigned kBandEdit = ui::ReadOnly | ui::Centred;
constexpr unsigned kCaption = ui::Bold | ui::Red;

// clang-format off
constexpr ControlRow kControls[] = {
    {Kind::Group, "bsSkinGroupBox14", nullptr, "Kondansatör Renkleri önizleme", 8, 7, 217, 144, ui::Bold},
    {Kind::Rectangle, "Shape2", "bsSkinGroupBox14", nullptr, 58, 32, 89, 67, 0, kWhite},
    {Kind::Panel, "Panel230", "bsSkinGroupBox14", nullptr, 59, 33, 87, 14, 0, kBlankStripe},
    {Kind::Panel, "Panel231", "bsSkinGroupBox14", nullptr, 59, 47, 87, 13, 0, kBlankStripe},
    {Kind::Panel, "Panel232", "bsSkinGroupBox14", nullptr, 59, 60, 87, 14, 0, kBlankStripe},
    {Kind::Panel, "Panel233", "bsSkinGroupBox14", nullptr, 59, 73, 87, 13, 0, kBlankStripe},
    {Kind::Panel, "Panel234", "bsSkinGroupBox14", nullptr, 59, 85, 87, 13, 0, kBlankStripe},
    {Kind::Panel, "Shape7", "bsSkinGroupBox14", nullptr, 59, 47, 87, 1, 0, kSilver},
    {Kind::Panel, "Shape6", "bsSkinGroupBox14", nullptr, 59, 60, 87, 1, 0, kSilver},
    {Kind::Panel, "Shape5", "bsSkinGroupBox14", nullptr, 59, 73, 87, 1, 0, kSilver},
    {Kind::Panel, "Shape3", "bsSkinGroupBox14", nullptr, 59, 85, 87, 1, 0, kSilver},
    {Kind::Panel, "Panel235", "bsSkinGroupBox14", nullptr, 68, 99, 3, 27, 0, kBlack},
    {Kind::Panel, "Panel236", "bsSkinGroupBox14", nullptr, 135, 99, 3, 27, 0, kBlack},
    {Kind::Panel, "Panel266", "bsSkinGroupBox14", "1", 42, 33, 14, 13, ui::Bold},
    {Kind::Panel, "Panel267", "bsSkinGroupBox14", "2", 151, 47, 14, 13, ui::Bold},
    {Kind::Panel, "Panel268", "bsSkinGroupBox14", "3", 42, 61, 14, 13, ui::Bold},
    {Kind::Panel, "Panel269", "bsSkinGroupBox14", "4", 150, 73, 14, 13, ui::Bold},
    {Kind::Panel, "Panel270", "bsSkinGroupBox14", "5", 42, 86, 14, 13, ui::Bold},

    {Kind::Group, "bsSkinGroupBox16", nullptr, "Sonuçlar", 232, 7, 422, 144, ui::Bold},
    {Kind::Edit, "bsskinedit26", "bsSkinGroupBox16", "", 12, 28, 19, 18, kBandEdit},
    {Kind::Edit, "bsskinedit27", "bsSkinGroupBox16", "", 35, 28, 20, 18, kBandEdit},
    {Kind::Label, nullptr, "bsSkinGroupBox16", "x", 60, 30, 0, 0, ui::Bold},
    {Kind::Edit, "bsskinedit28", "bsSkinGroupBox16", "", 73, 28, 67, 18, kBandEdit},
    {Kind::Label, nullptr, "bsSkinGroupBox16", "Kondansatörün Renkleri", 7, 50, 0, 0, ui::Bold},
    {Kind::Label, nullptr, "bsSkinGroupBox16", "1.Bant :", 18, 64, 0, 0, kCaption},
    {Kind::Label, nullptr, "bsSkinGroupBox16", "2.Bant :", 18, 80, 0, 0, kCaption},
    {Kind::Label, nullptr, "bsSkinGroupBox16", "3.Bant :", 18, 96, 0, 0, kCaption},
    {Kind::Label, nullptr, "bsSkinGroupBox16", "4.Bant :", 18, 112, 0, 0, kCaption},
    {Kind::Label, nullptr, "bsSkinGroupBox16", "5.Bant :", 18, 127, 0, 0, kCaption},
    {Kind::Label, "Label111", "bsSkinGroupBox16", "", 67, 64, 95, 14, ui::Bold},
    {Kind::Label, "Label110", "bsSkinGroupBox16", "", 66, 80, 95, 14, ui::Bold},
    {Kind::Label, "Label109", "bsSkinGroupBox16", "", 66, 96, 95, 14, ui::Bold},
    {Kind::Label, "Label108", "bsSkinGroupBox16", "", 66, 112, 95, 14, ui::Bold},
    {Kind::Label, "Label107", "bsSkinGroupBox16", "", 66, 127, 95, 14, ui::Bold},
    {Kind::Label, nullptr, "bsSkinGroupBox16", "pF - Pikofarat", 165, 34, 0, 0, kCaption, kNoFill, "pFedit"},
    {Kind::Label, nullptr, "bsSkinGroupBox16", "nF - Nonofarat", 165, 55, 0, 0, kCaption, kNoFill, "nFedit"},
    {Kind::Label, nullptr, "bsSkinGroupBox16", "µF - MikroFarat", 164, 76, 0, 0, kCaption, kNoFill, "ufEdit"},
    {Kind::Label, nullptr, "bsSkinGroupBox16", "Tolerans", 165, 97, 0, 0, kCaption, kNoFill, "bsskinedit32"},
    {Kind::Label, nullptr, "bsSkinGroupBox16", "Volt", 165, 118, 0, 0, kCaption, kNoFill, "bsSkinEdit33"},
    {Kind::Label, nullptr, "bsSkinGroupBox16", ":", 255, 34, 0, 0, ui::Bold},
    {Kind::Label, nullptr, "bsSkinGroupBox16", ":", 255, 55, 0, 0, ui::Bold},
    {Kind::Label, nullptr, "bsSkinGroupBox16", ":", 255, 76, 0, 0, ui::Bold},
    {Kind::Label, nullptr, "bsSkinGroupBox16", ":", 255, 97, 0, 0, ui::Bold},
    {Kind::Label, nullptr, "bsSkinGroupBox16", ":", 255, 118, 0, 0, ui::Bold},
    {Kind::Edit, "pFedit", "bsSkinGroupBox16", "", 267, 32, 121, 18, ui::ReadOnly},
    {Kind::Edit, "nFedit", "bsSkinGroupBox16", "", 267, 53, 121, 18, ui::ReadOnly},
    {Kind::Edit, "ufEdit", "bsSkinGroupBox16", "", 267, 74, 121, 18, ui::ReadOnly},
    {Kind::Edit, "bsskinedit32", "bsSkinGroupBox16", "", 267, 95, 121, 18, ui::ReadOnly},
    {Kind::Edit, "bsSkinEdit33", "bsSkinGroupBox16", "", 267, 116, 121, 18, ui::ReadOnly},

    {Kind::Group, "bsSkinGroupBox15", nullptr, "Kondansatörün Bant Renkleri", 8, 155, 646, 230, ui::Bold},
    {Kind::Label, nullptr, "bsSkinGroupBox15", "1.BANT", 26, 30, 0, 0, ui::Bold},
    {Kind::Label, nullptr, "bsSkinGroupBox15", "2.BANT", 116, 30, 0, 0, ui::Bold},
    {Kind::Label, nullptr, "bsSkinGroupBox15", "3.BANT", 204, 31, 0, 0, ui::Bold},
    {Kind::Label, nullptr, "bsSkinGroupBox15", "4.BANT", 207, 115, 0, 0, ui::Bold},
    {Kind::Label, nullptr, "bsSkinGroupBox15", "5.BANT", 296, 30, 0, 0, ui::Bold},
    {Kind::Button, "bsSkinButton5", "bsSkinGroupBox15", "Temizle", 243, 189, 91, 25},

    {Kind::Group, "bsSkinGroupBox17", "bsSkinGroupBox15", "Alfanümarik Kodlama Mantığı", 368, 31, 273, 194, ui::Bold},
    {Kind::Circle, "Shape1", "bsSkinGroupBox17", nullptr, 8, 40, 65, 65, 0, kBlankStripe},
    {Kind::Label, nullptr, "bsSkinGroupBox17", "144K", 27, 67, 0, 0, ui::Bold},
    {Kind::Panel, "Panel271", "bsSkinGroupBox17", nullptr, 31, 104, 3, 36, 0, kBlack},
    {Kind::Panel, "Panel272", "bsSkinGroupBox17", nullptr, 47, 104, 3, 36, 0, kBlack},
    {Kind::Label, nullptr, "bsSkinGroupBox17", "pF için Değer Biçimi :", 88, 38, 0, 0, 0},
    {Kind::Label, nullptr, "bsSkinGroupBox17", "Tolerans Değerleri :", 75, 68, 0, 0, 0},
    {Kind::Label, nullptr, "bsSkinGroupBox17",
     "E : %25\nF : %1\nG : %2\nH : %2.5\nJ : %5\nK : %10\nM : %20", 172, 69, 40, 91},
    {Kind::Label, nullptr, "bsSkinGroupBox17", "1.Rakam - 2.Rakam - 3.Rakamın Sıfırları - Tolerans", 2, 165, 0, 0, 0},
    {Kind::ImageButton, "PNGButton3", "bsSkinGroupBox17", "about_button", 246, 168, 23, 23},
};

constexpr ColourPanelRow kPanels[] = {
    {"Panel237", 1, Siyah, 13, 49},      {"Panel238", 1, Kahverengi, 13, 66},
    {"Panel239", 1, Kirmizi, 13, 83},    {"Panel240", 1, Turuncu, 13, 100},
    {"Panel241", 1, Sari, 13, 117},      {"Panel242", 1, Yesil, 13, 134},
    {"Panel243", 1, Mavi, 13, 151},      {"Panel244", 1, Mor, 13, 168},
    {"Panel245", 1, Gri, 13, 185},       {"Panel246", 1, Beyaz, 13, 202},
    {"Panel247", 2, Siyah, 103, 49},     {"Panel248", 2, Kahverengi, 103, 66},
    {"Panel249", 2, Kirmizi, 103, 83},   {"Panel250", 2, Turuncu, 103, 100},
    {"Panel251", 2, Sari, 103, 117},     {"Panel252", 2, Yesil, 103, 134},
    {"Panel253", 2, Mavi, 103, 151},     {"Panel254", 2, Mor, 103, 168},
    {"Panel255", 2, Gri, 103, 185},      {"Panel256", 2, Beyaz, 103, 202},
    {"Panel257", 3, Turuncu, 192, 50},   {"Panel258", 3, Sari, 192, 67},
    {"Panel259", 3, Yesil, 192, 84},
    {"Panel260", 4, Siyah, 193, 134},    {"Panel262", 4, Yesil, 193, 151},
    {"Panel261", 4, Beyaz, 193, 168},
    {"Panel263", 5, Kahverengi, 283, 49}, {"Panel264", 5, Kirmizi, 283, 66},
    {"Panel265", 5, Sari, 283, 83},
};
// clang-format on
static_assert(std::size(kPanels) == 29);

constexpr const char *kStripes[] = {"Panel230", "Panel231", "Panel232", "Panel233", "Panel234"};
constexpr const char *kLabels[] = {"Label111", "Label110", "Label109", "Label108", "Label107"};
constexpr const char *kBandEdits[] = {"bsskinedit26", "bsskinedit27", "bsskinedit28",
                                      "bsskinedit32", "bsSkinEdit33"};
constexpr const char *kResults[] = {"pFedit", "nFedit", "ufEdit"};

} // namespace

PolyesterPage::PolyesterPage(QWidget *parent) : CalculatorPage(parent) {
    // A page control of its own, its tab row pushed above the visible area.
    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("bsSkinPageControl2"));
    auto *sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("bsSkinTabSheet6"));
    pages->addTab(sheet, QStringLiteral("Kondansatör"));
    pages->setGeometry(-2, -22, 665, 427);

    auto named = ui::buildControls(sheet, kControls);
    auto get = [&named](const char *name) { return named.value(QString::fromLatin1(name)); };
    for (int b = 0; b < 5; ++b) {
        m_stripes[b] = get(kStripes[b]);
        m_labels[b] = qobject_cast<QLabel *>(get(kLabels[b]));
        m_bandEdits[b] = qobject_cast<QLineEdit *>(get(kBandEdits[b]));
        m_stripes[b]->setAccessibleName(tr("%1. bant şeridi").arg(b + 1));
    }
    for (int r = 0; r < 3; ++r)
        m_results[r] = qobject_cast<QLineEdit *>(get(kResults[r]));

    buildColourGrid(
        get("bsSkinGroupBox15"), kPanels, [](int) { return 82; },
        [this](const ColourPanelRow &row, const ColourPanel *panel) { panelClick(row, panel); });
    // The silver lines lie over the stripes.
    for (const char *line : {"Shape7", "Shape6", "Shape5", "Shape3"})
        get(line)->raise();

    // bsskinedit26KeyPress: the band edits take no typed keys.
    new KeyPressFilter(m_bandEdits[0], [](QChar &key) { key = QChar(); });
    // bsSkinButton5Click
    connect(qobject_cast<QPushButton *>(get("bsSkinButton5")), &QPushButton::clicked, this,
            &PolyesterPage::ClearPolyesterTab);
    connect(qobject_cast<QToolButton *>(get("PNGButton3")), &QToolButton::clicked, this,
            &CalculatorPage::aboutRequested);
}

void PolyesterPage::panelClick(const ColourPanelRow &row, const ColourPanel *panel) {
    const int band = row.band - 1;
    const codes::BandColour &c = codes::ColourTable[row.colour];
    setPanelFill(m_stripes[band], panel->fill());
    ui::writeText(m_labels[band], QString::fromUtf8(c.name.data(), c.name.size()));
    const auto text = codes::polyesterBandText(row.band, row.colour);
    ui::writeText(m_bandEdits[band], QString::fromUtf8(text.data(), text.size()));
}

void PolyesterPage::ClearPolyesterTab() {
    for (QLineEdit *e : {m_bandEdits[0], m_bandEdits[1], m_bandEdits[2], m_results[0], m_results[1],
                         m_results[2], m_bandEdits[3], m_bandEdits[4]})
        ui::writeText(e, {});
    for (QWidget *stripe : m_stripes)
        setPanelFill(stripe, QColor::fromRgb(kBlankStripe));
    for (auto it = m_labels.rbegin(); it != m_labels.rend(); ++it) // Label107 first
        ui::writeText(*it, {});
}

void PolyesterPage::refreshResults() {
    for (int b = 0; b < 3; ++b)
        if (m_bandEdits[b]->text().isEmpty())
            return;
    const QString digits = m_bandEdits[0]->text() + m_bandEdits[1]->text();
    const QString multiplier = m_bandEdits[2]->text();
    const QString inputs = digits + QLatin1Char('x') + multiplier;
    if (inputs != m_lastInputs) {
        m_lastInputs = inputs;
        m_cached = codes::capacitanceTexts(digits.toStdString(), multiplier.toStdString());
    }
    ui::writeText(m_results[0], QString::fromStdString(m_cached.pico));
    ui::writeText(m_results[1], QString::fromStdString(m_cached.nano));
    ui::writeText(m_results[2], QString::fromStdString(m_cached.micro));
}
