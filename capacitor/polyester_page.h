// The polyester film capacitor page: five bands (two digits, a multiplier in pF, tolerance and
// voltage) painted on a drawn capacitor, with the capacitance in pF, nF and µF; beside it a fixed
// box on the letter-and-digit marking of disc capacitors.
#pragma once

#include "codes/capacitor_codes.h"
#include "widgets/calculator_page.h"
#include "widgets/colour_panel.h"

#include <QString>
#include <array>

class QLabel;
class QLineEdit;

class PolyesterPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit PolyesterPage(QWidget *parent = nullptr);

    void clearReading() override { ClearPolyesterTab(); }
    void ClearPolyesterTab();
    // Timer tick: the capacitance from the two digits and the multiplier, once all three are set.
    void refreshResults();

private:
    void panelClick(const ColourPanelRow &row, const ColourPanel *panel);

    std::array<QWidget *, 5> m_stripes{};
    std::array<QLabel *, 5> m_labels{};
    std::array<QLineEdit *, 5> m_bandEdits{};
    std::array<QLineEdit *, 3> m_results{}; // pF, nF, µF
    QString m_lastInputs;
    codes::Capacitance m_cached;
};
