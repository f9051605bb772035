// SPDX-License-Identifier: GPL-3.0-or-later
// The trimmer capacitor page: a trimmer type and its body colour to its capacitance range and
// DC working voltage, with a picture of the type. The page is never cleared.
#pragma once

#include "widgets/calculator_page.h"
#include "widgets/control_table.h"

#include <QLabel>

#include <QString>
#include <span>

class QComboBox;

namespace capacitor {

class TrimmerPage final : public widgets::CalculatorPage {
    Q_OBJECT
public:
    QList<QWidget *> resultControls() const override { return {m_capacitance, m_voltage}; }
    explicit TrimmerPage(QWidget *parent = nullptr);
    static std::span<const widgets::ControlRow> controlRows();

    // The first state: the first type's picture and colours.
    void prepare() override { ComboBox1Change(); }
    // Timer7Timer: the pair looked up exactly; no match empties the results rather than leave
    // those of another trimmer standing.
    void refreshResults() override;

    // The type chosen in ComboBox1: its picture, and its colours in combobox2 with the first
    // one chosen.
    void ComboBox1Change();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The chosen type's picture, decoded once the page is on display.
    void showPicture();
    // A colour typed in another letter case ("renksiz", "SARI") is written as the list spells it
    // when the box is left, as choosing it from the list would.
    void spellColourAsListed();

    QString m_pendingPicture;        // resource name not yet shown
    QComboBox *m_type = nullptr;     // ComboBox1
    QComboBox *m_colour = nullptr;   // combobox2
    QLabel *m_picture = nullptr;     // Image6
    QLabel *m_capacitance = nullptr; // pf
    QLabel *m_voltage = nullptr;     // deger
};

} // namespace capacitor
