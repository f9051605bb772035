// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_page.h"

#include "codes/colour_finder.h"
#include "codes/resistance.h"
#include "codes/spoken_reading.h"
#include "widgets/digits_validator.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <vector>

namespace resistor {

using widgets::qs;
using widgets::writeText;

namespace {

// The colour a tolerance choice shows, to mark its panel as the chosen one.
std::optional<codes::Colour> colourOfFill(std::uint32_t rgb) {
    for (int c = 0; c < codes::ColourCount; ++c)
        if (codes::ColourTable[c].fillRgb == rgb)
            return static_cast<codes::Colour>(c);
    return std::nullopt;
}

} // namespace

ResistorPage::ResistorPage(const ResistorLayout &layout, QWidget *parent)
    : CalculatorPage(parent), m_layout(layout) {}

void ResistorPage::bindRows(const widgets::Controls &controls) {
    for (int b = 0; b < bandCount(); ++b) {
        m_bars[b] = controls.at(Bar + b);
        m_markers[b] = controls.at(Marker + b);
        m_labels[b] = controls.at<QLabel>(BandLabel + b);
        m_bars[b]->setAccessibleName(QStringLiteral("%1. bant çubuğu").arg(b + 1));
        m_markers[b]->setAccessibleName(QStringLiteral("%1. bant numarası").arg(b + 1));
    }
    for (int b = 0; b <= m_layout.digitBands; ++b)
        m_bandEdits[b] = controls.at<QLineEdit>(BandEdit + b);
    for (int u = 0; u < codes::ResultUnitCount; ++u)
        m_results[u] = controls.at<QLineEdit>(Result + u);
    m_toleranceEdit = controls.at<QLineEdit>(ToleranceEdit);
    m_finderEdit = controls.at<QLineEdit>(FinderEdit);
    m_finderCombo = controls.at<QComboBox>(FinderCombo);
    m_clearButton = controls.at<QAbstractButton>(ClearButton);
    auto *about = controls.at<QAbstractButton>(AboutButton);

    const auto panels = m_panels = widgets::buildColourGrid(
        controls.at(Grid), m_layout.panels,
        [this](int band) { return band - 1 == toleranceBand() ? 82 : m_layout.panelWidth; },
        [this](const widgets::ColourPanelRow &row, const widgets::ColourPanel *panel) {
            panelClick(row, panel);
        });
    // The colour columns first, band 1 first; then the finder, then the buttons below it.
    widgets::setTabChain(panels, {m_finderEdit, m_finderCombo, m_clearButton, about});

    m_finderEdit->setMaxLength(m_layout.finderMaxLength);
    // EditOhmKeyPress, ohm5KeyPress: ASCII digits only; Backspace stays an editing key.
    m_finderEdit->setValidator(widgets::asciiDigitsValidator(m_finderEdit));
    for (const auto &choice : codes::ToleranceChoices)
        m_finderCombo->addItem(qs(choice.text));

    offerAbout(about);
    connect(m_finderEdit, &QLineEdit::textChanged, this, &ResistorPage::finderChanged);
    connect(m_finderCombo, &QComboBox::currentIndexChanged, this, &ResistorPage::toleranceChosen);
    // A "Temizle" button that cleared nothing would be a fault.
    connect(m_clearButton, &QAbstractButton::clicked, this, [this] {
        clearFinderAndPage();
        emit clearedByButton();
    });
}

void ResistorPage::panelClick(const widgets::ColourPanelRow &row,
                              const widgets::ColourPanel *panel) {
    clearIfFinderUsed();
    const int band = row.band - 1;
    const codes::BandColour &c = codes::ColourTable[row.colour];
    m_bars[band]->show();
    widgets::setPanelFill(m_bars[band], panel->fill());
    if (band == toleranceBand()) {
        writeText(m_labels[band], qs(c.labelText));
        writeText(m_toleranceEdit,
                  qs(m_layout.fiveBandTolerances ? c.toleranceFiveBand : c.toleranceFourBand));
        return;
    }
    writeText(m_bandEdits[band], qs(band < m_layout.digitBands ? c.digitText : c.multiplierText));
    writeText(m_labels[band], qs(c.labelText));
}

QList<QWidget *> ResistorPage::resultControls() const {
    QList<QWidget *> results(m_results.begin(), m_results.end());
    return results << m_toleranceEdit;
}

void ResistorPage::refreshResults() {
    QString digits;
    bool complete = true;
    for (int b = 0; b < m_layout.digitBands; ++b) {
        complete = complete && !m_bandEdits[b]->text().isEmpty();
        digits += m_bandEdits[b]->text();
    }
    const QString multiplier = m_bandEdits[m_layout.digitBands]->text();
    complete = complete && !multiplier.isEmpty();
    if (complete)
        ShowResistance(digits, multiplier);
    const std::string value =
        complete ? codes::spokenResistance(digits.toStdString(), multiplier.toStdString()) : "";
    const std::string reading = codes::spokenReading(
        {value, codes::spokenTolerance(m_toleranceEdit->text().toStdString())});
    // A found value is told with its colours, which are the finder's answer.
    std::vector<std::string> colours;
    for (int b = 0; b < bandCount(); ++b)
        if (!m_labels[b]->text().isEmpty())
            colours.push_back(m_labels[b]->text().toStdString());
    tellReading(qs(codes::spokenFoundReading(m_finderEdit->text().toStdString(),
                                             complete ? m_results[codes::Ohm]->text().toStdString()
                                                      : std::string(),
                                             bandCount(), colours, reading)));
}

void ResistorPage::ShowResistance(const QString &digitText, const QString &multiplierText) {
    // Kilo, mega and giga arrive without trailing zeros; an equal text is not written again.
    const codes::ResistanceTexts texts =
        codes::resistanceTexts(digitText.toStdString(), multiplierText.toStdString());
    for (int u = 0; u < codes::ResultUnitCount; ++u)
        writeText(m_results[u], QString::fromStdString(texts[u]));
}

void ResistorPage::followBars() {
    for (int b = 0; b < bandCount(); ++b)
        if (m_markers[b]->isHidden() != m_bars[b]->isHidden())
            m_markers[b]->setVisible(!m_bars[b]->isHidden());
}

void ResistorPage::clearReading() {
    for (int b = 0; b < bandCount(); ++b)
        m_bars[b]->hide();
    for (int b = 0; b <= m_layout.digitBands; ++b)
        writeText(m_bandEdits[b], {});
    for (QLineEdit *e : m_results)
        writeText(e, {});
    writeText(m_toleranceEdit, {});
    for (int b = 0; b < bandCount(); ++b)
        writeText(m_labels[b], {});
    widgets::clearChoices(m_panels);
}

void ResistorPage::clearFinderAndPage() {
    resetToleranceChoice();
    // Runs finderChanged for a value box that held text; it clears no further than this does.
    writeText(m_finderEdit, {});
    clearReading();
}

void ResistorPage::clearIfFinderUsed() {
    if (!m_finderEdit->text().isEmpty())
        clearFinderAndPage();
}

void ResistorPage::finderChanged() {
    const QString text = m_finderEdit->text();
    if (text.isEmpty()) {
        if (m_layout.emptyFinderResetsTolerance)
            resetToleranceChoice();
        clearReading();
        return;
    }
    for (int b = 0; b < bandCount(); ++b)
        m_bars[b]->show();
    const auto bands = codes::findBands(text.toStdString(), m_layout.digitBands);
    for (int b = 0; b <= m_layout.digitBands; ++b)
        if (bands[b])
            writeBand(b, bands[b]->colour, bands[b]->bandText);
}

void ResistorPage::writeBand(int band, codes::Colour colour, std::string_view bandText) {
    const codes::BandColour &c = codes::ColourTable[colour];
    widgets::showChoice(m_panels, band + 1, colour);
    writeText(m_labels[band], qs(c.name));
    widgets::setPanelFill(m_bars[band], QColor::fromRgb(c.fillRgb));
    writeText(m_bandEdits[band], qs(bandText));
}

void ResistorPage::toleranceChosen() {
    const int band = toleranceBand();
    const codes::ToleranceChoice *choice =
        codes::toleranceChoice(m_finderCombo->currentText().toStdString());
    widgets::showChoice(m_panels, band + 1,
                        choice && !choice->label.empty() ? colourOfFill(choice->fillRgb)
                                                         : std::nullopt);
    if (!choice || choice->label.empty()) {
        writeText(m_labels[band], {});
        writeText(m_toleranceEdit, {});
        m_bars[band]->hide();
        return;
    }
    writeText(m_labels[band], qs(choice->label));
    m_bars[band]->show();
    writeText(m_toleranceEdit, qs(choice->text));
    widgets::setPanelFill(m_bars[band], QColor::fromRgb(choice->fillRgb));
}

void ResistorPage::resetToleranceChoice() { m_finderCombo->setCurrentIndex(0); }

} // namespace resistor
