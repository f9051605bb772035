// SPDX-License-Identifier: GPL-3.0-or-later
// The polyester film capacitor page: five bands (two digits, a multiplier in pF, tolerance and
// voltage) painted on a drawn capacitor, with the capacitance in pF, nF and µF; beside it a fixed
// box on the letter-and-digit marking of disc capacitors.
#pragma once

#include "widgets/calculator_page.h"
#include "widgets/colour_panel.h"
#include "widgets/control_table.h"

#include <array>
#include <span>

class QLabel;
class QLineEdit;

namespace capacitor {

class PolyesterPage final : public widgets::CalculatorPage {
    Q_OBJECT
public:
    explicit PolyesterPage(QWidget *parent = nullptr);
    static std::span<const widgets::ControlRow> controlRows();
    static std::span<const widgets::ColourPanelRow> panelRows();

    void clearReading() override { ClearPolyesterTab(); }
    // Timer tick: the capacitance from the two digits and the multiplier, once all three are set.
    void refreshResults() override;

    void ClearPolyesterTab();

private:
    void panelClick(const widgets::ColourPanelRow &row, const widgets::ColourPanel *panel);

    std::array<QWidget *, 5> m_stripes{};
    std::array<QLabel *, 5> m_labels{};
    std::array<QLineEdit *, 5> m_bandEdits{};
    std::array<QLineEdit *, 3> m_results{}; // pF, nF, µF
};

} // namespace capacitor
