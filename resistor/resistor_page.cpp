#include "resistor_page.h"

#include "codes/colour_finder.h"
#include "codes/number_text.h"
#include "codes/resistance.h"
#include "widgets/colour_panel.h"
#include "widgets/key_filter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <vector>

namespace resistor {

namespace {

using ui::ControlRow;
using ui::Kind;

struct ResultRow {
    const char *caption;
    int captionTop, editTop;
};
constexpr std::array<ResultRow, 9> kResultRows{{
    {"GigaOhm :", 40, 37},
    {"MegaOhm :", 56, 53},
    {"KiloOhm :", 72, 69},
    {"Ohm :", 87, 85},
    {"PikoOhm :", 104, 101},
    {"NanoOhm :", 119, 117},
    {"MikroOhm :", 136, 133},
    {"MiliOhm :", 153, 150},
    {"Tolerans ±", 185, 183},
}};

// The result box and the finder box stand alike on both pages; only their names differ.
std::vector<ControlRow> sharedRows(const ResistorLayout &l) {
    std::vector<ControlRow> rows;
    for (std::size_t i = 0; i < kResultRows.size(); ++i) {
        const ResultRow &r = kResultRows[i];
        rows.push_back({Kind::Label, nullptr, l.resultsGroup, r.caption, 6, r.captionTop, 0, 0,
                        ui::Bold | ui::Red, ui::kNoFill, l.resultEdits[i]});
        rows.push_back({Kind::Edit, l.resultEdits[i], l.resultsGroup, "", 75, r.editTop, 130, 18,
                        ui::ReadOnly | l.resultStyle});
    }
    rows.push_back({Kind::Button, l.clearButton, l.resultsGroup, "Temizle", 67, 344, 91, 25});
    rows.push_back(
        {Kind::ImageButton, l.aboutButton, l.resultsGroup, "about_button", 182, 344, 23, 23});
    rows.push_back({Kind::Group, l.finderBox, l.resultsGroup, "Direnç Rengi Bulma", 7, 208, 198,
                    129, ui::Bold});
    rows.push_back({Kind::Label, l.finderCaptions[0], l.finderBox, "Değeri :", 3, 28, 0, 0,
                    ui::Bold, ui::kNoFill, l.finderEdit});
    rows.push_back({Kind::Edit, l.finderEdit, l.finderBox, "", 50, 26, 112, 18});
    rows.push_back({Kind::Label, l.finderCaptions[1], l.finderBox, "Ohm", 164, 28, 0, 0, ui::Bold});
    rows.push_back({Kind::Label, l.finderCaptions[2], l.finderBox, "Tolerans :", 3, 52, 0, 0,
                    ui::Bold, ui::kNoFill, l.finderCombo});
    rows.push_back({Kind::Combo, l.finderCombo, l.finderBox, "", 62, 49, 130, 20});
    rows.push_back({Kind::Image, l.finderImage, l.finderBox, "resistor_symbol", 3, 72, 190, 57,
                    ui::Centred | ui::Transparent});
    return rows;
}

QColor rgb(std::uint32_t value) { return QColor::fromRgb(value); }

} // namespace

ResistorPage::ResistorPage(const ResistorLayout &layout, QWidget *parent)
    : CalculatorPage(parent), m_layout(layout) {
    auto named = ui::buildControls(this, layout.controls);
    const auto shared = sharedRows(layout);
    named.insert(ui::buildControls(named.value(QString::fromLatin1(layout.resultsGroup)), shared));
    auto get = [&named](const char *name) { return named.value(QString::fromLatin1(name)); };

    for (int b = 0; b < bandCount(); ++b) {
        m_bars << get(layout.bars[b]);
        m_markers << get(layout.markers[b]);
        m_labels << qobject_cast<QLabel *>(get(layout.labels[b]));
        m_bars[b]->setAccessibleName(tr("%1. bant çubuğu").arg(b + 1));
        m_markers[b]->setAccessibleName(tr("%1. bant numarası").arg(b + 1));
    }
    for (int b = 0; b <= layout.digitBands; ++b)
        m_bandEdits << qobject_cast<QLineEdit *>(get(layout.bandEdits[b]));
    for (int u = 0; u < codes::ResultUnitCount; ++u)
        m_results[u] = qobject_cast<QLineEdit *>(get(layout.resultEdits[u]));
    m_toleranceEdit = qobject_cast<QLineEdit *>(get(layout.resultEdits[8]));
    m_finderEdit = qobject_cast<QLineEdit *>(get(layout.finderEdit));
    m_finderCombo = qobject_cast<QComboBox *>(get(layout.finderCombo));

    // The kilo, mega and giga boxes show their numbers without trailing zeros, whoever writes
    // them (GEditChange, MEditChange, KEditChange and their five-band twins).
    for (codes::ResultUnit u : {codes::Giga, codes::Mega, codes::Kilo}) {
        QLineEdit *edit = m_results[u];
        connect(edit, &QLineEdit::textChanged, this, [edit] {
            ui::writeText(edit, QString::fromStdString(
                                    codes::StripTrailingZeros(edit->text().toStdString())));
        });
    }

    buildColourGrid(
        get(layout.grid), layout.panels,
        [this](int band) { return band - 1 == toleranceBand() ? 82 : m_layout.panelWidth; },
        [this](const PanelRow &row, const ColourPanel *panel) { panelClick(row, panel); });

    m_finderEdit->setMaxLength(layout.finderMaxLength);
    m_finderEdit->setValidator(asciiDigitsValidator(m_finderEdit));
    // EditOhmKeyPress, ohm5KeyPress: Backspace and the ASCII digits only.
    new KeyPressFilter(m_finderEdit, [](QChar &key) {
        if (!codes::admitsFinderKey(key.unicode()))
            key = QChar();
    });
    for (const auto &choice : codes::ToleranceChoices)
        m_finderCombo->addItem(QString::fromUtf8(choice.text.data(), choice.text.size()));

    connect(qobject_cast<QToolButton *>(get(layout.aboutButton)), &QToolButton::clicked, this,
            &CalculatorPage::aboutRequested);
}

void ResistorPage::panelClick(const PanelRow &row, const ColourPanel *panel) {
    beforeColourClick();
    const int band = row.band - 1;
    const codes::BandColour &c = codes::ColourTable[row.colour];
    m_bars[band]->show();
    setPanelFill(m_bars[band], panel->fill());
    const QString label = QString::fromUtf8(c.labelText.data(), c.labelText.size());
    if (band == toleranceBand()) {
        const auto text = m_layout.fiveBandTolerances ? c.toleranceFiveBand : c.toleranceFourBand;
        ui::writeText(m_labels[band], label);
        ui::writeText(m_toleranceEdit, QString::fromUtf8(text.data(), text.size()));
        return;
    }
    const auto text = band < m_layout.digitBands ? c.digitText : c.multiplierText;
    ui::writeText(m_bandEdits[band], QString::fromUtf8(text.data(), text.size()));
    ui::writeText(m_labels[band], label);
}

void ResistorPage::refreshResults() {
    QString digits;
    for (int b = 0; b < m_layout.digitBands; ++b) {
        if (m_bandEdits[b]->text().isEmpty())
            return;
        digits += m_bandEdits[b]->text();
    }
    const QString multiplier = m_bandEdits[m_layout.digitBands]->text();
    if (multiplier.isEmpty())
        return;
    ShowResistance(digits, multiplier);
}

void ResistorPage::ShowResistance(const QString &digitText, const QString &multiplierText) {
    // Same bands as last time: the texts are worked out already; only rewrite what a clearing
    // may have emptied since.
    const std::string inputs = (digitText + QLatin1Char('x') + multiplierText).toStdString();
    if (inputs != m_lastInputs) {
        m_lastInputs = inputs;
        m_cached = codes::resistanceTexts(digitText.toStdString(), multiplierText.toStdString());
    }
    for (int u = 0; u < codes::ResultUnitCount; ++u)
        ui::writeText(m_results[u], QString::fromStdString(m_cached[u]));
}

void ResistorPage::followBars() {
    for (int b = 0; b < bandCount(); ++b)
        if (m_markers[b]->isHidden() != m_bars[b]->isHidden())
            m_markers[b]->setVisible(!m_bars[b]->isHidden());
}

void ResistorPage::hideBars() {
    for (QWidget *bar : m_bars)
        bar->hide();
}

void ResistorPage::clearBands() {
    hideBars();
    for (QLineEdit *e : m_bandEdits)
        ui::writeText(e, {});
    for (QLineEdit *e : m_results)
        ui::writeText(e, {});
    ui::writeText(m_toleranceEdit, {});
    for (QLabel *l : m_labels)
        ui::writeText(l, {});
}

void ResistorPage::writeBand(int band, codes::Colour colour, std::string_view bandText) {
    const codes::BandColour &c = codes::ColourTable[colour];
    ui::writeText(m_labels[band], QString::fromUtf8(c.name.data(), c.name.size()));
    setPanelFill(m_bars[band], rgb(c.fillRgb));
    ui::writeText(m_bandEdits[band], QString::fromUtf8(bandText.data(), bandText.size()));
}

void ResistorPage::writeFinderBands(const QString &text) {
    for (QWidget *bar : m_bars)
        bar->show();
    const auto bands = codes::findBands(text.toStdString(), m_layout.digitBands);
    for (int b = 0; b <= m_layout.digitBands; ++b)
        if (bands[b])
            writeBand(b, bands[b]->colour, bands[b]->bandText);
}

void ResistorPage::applyToleranceChoice() {
    const int band = toleranceBand();
    const codes::ToleranceChoice *choice =
        codes::toleranceChoice(m_finderCombo->currentText().toStdString());
    if (!choice || choice == &codes::ToleranceChoices[0]) {
        ui::writeText(m_labels[band], {});
        ui::writeText(m_toleranceEdit, {});
        m_bars[band]->hide();
        return;
    }
    ui::writeText(m_labels[band], QString::fromUtf8(choice->label.data(), choice->label.size()));
    m_bars[band]->show();
    ui::writeText(m_toleranceEdit, m_finderCombo->currentText());
    setPanelFill(m_bars[band], rgb(choice->fillRgb));
}

void ResistorPage::resetToleranceChoice() { m_finderCombo->setCurrentIndex(0); }

} // namespace resistor
