// SPDX-License-Identifier: GPL-3.0-or-later
// Kodlar: one box for any marking or value. Every reading of it, the standard series each belongs
// to, and the codes of the first reading the other way: SMD, capacitor code and colour bands.
#pragma once

#include "page_parts.h"
#include "tool_page.h"

class QComboBox;
class QLineEdit;
class QVBoxLayout;

namespace widgets {
class BandStrip;
}

namespace toolbox {

class CodesPage final : public ToolPage {
    Q_OBJECT
public:
    explicit CodesPage(QWidget *parent = nullptr);

    void saveInputs(QSettings &settings) const override;
    void restoreInputs(const QSettings &settings) override;

    // Reads the box again and shows the answer; what every keystroke does.
    void showReadings();
    // The readings on display, one a line.
    QStringList readings() const;

private:
    void showLines(const QStringList &lines);

    QLineEdit *m_marking = nullptr;            // markingEdit
    QComboBox *m_kind = nullptr;               // kindChoice
    QVBoxLayout *m_readings = nullptr;         // readingsText: a line a reading
    AnswerLabel *m_threeDigit = nullptr;       // threeDigitText
    AnswerLabel *m_fourDigit = nullptr;        // fourDigitText
    AnswerLabel *m_eia96 = nullptr;            // eia96Text
    AnswerLabel *m_capacitor = nullptr;        // capacitorCodeText
    AnswerLabel *m_twoCharacter = nullptr;     // twoCharacterText
    AnswerLabel *m_inductor = nullptr;         // inductorCodeText
    widgets::BandStrip *m_fourBands = nullptr; // fourBands
    AnswerLabel *m_fourNames = nullptr;        // fourBandNames
    widgets::BandStrip *m_fiveBands = nullptr; // fiveBands
    AnswerLabel *m_fiveNames = nullptr;        // fiveBandNames
};

} // namespace toolbox
