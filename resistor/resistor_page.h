// What the four- and five-band pages share: the colour grid built from a table, the preview bars
// with their band numbers, the result box and its computation, the finder box. The two pages
// differ in data (ResistorLayout) and in their clearing routines, which they define themselves.
#pragma once

#include "codes/colour_table.h"
#include "codes/resistance.h"
#include "widgets/calculator_page.h"
#include "widgets/colour_panel.h"
#include "widgets/control_table.h"

#include <QString>
#include <QVector>
#include <array>
#include <span>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

namespace resistor {

using PanelRow = ColourPanelRow;

// Names of the controls of one page; bands are in band order, value bands first.
struct ResistorLayout {
    int digitBands; // 2 or 3
    std::span<const ui::ControlRow> controls;
    std::span<const PanelRow> panels;
    const char *grid;         // group box of the colour panels
    int panelWidth;           // of the value-band panels; the tolerance column is 82 wide
    const char *resultsGroup; // "Sonuçlar"
    const char *finderBox;    // "Direnç Rengi Bulma"
    std::array<const char *, 5> bars;
    std::array<const char *, 5> markers;
    std::array<const char *, 5> labels;
    std::array<const char *, 4> bandEdits;   // digit edits, then the multiplier edit
    std::array<const char *, 9> resultEdits; // giga to milli in screen order, then tolerance
    std::array<const char *, 3> finderCaptions;
    const char *finderEdit, *finderCombo, *finderImage;
    const char *clearButton, *aboutButton;
    int finderMaxLength;
    unsigned resultStyle; // font of the result edits
    bool fiveBandTolerances;
};

class ResistorPage : public CalculatorPage {
    Q_OBJECT
public:
    ResistorPage(const ResistorLayout &layout, QWidget *parent);

    // Timer tick: the results from the band edits, once every value band is set.
    void refreshResults();
    // Timer tick: each band number shows exactly while its bar does.
    void followBars();

    void ShowResistance(const QString &digitText, const QString &multiplierText);

protected:
    // Run first by every colour click (Temizle, Temizle5).
    virtual void beforeColourClick() = 0;

    void panelClick(const PanelRow &row, const ColourPanel *panel);
    // The page's clearing group: bars, band edits, results, tolerance, labels, in this order.
    void clearBands();
    void hideBars();
    // Finder: the typed value to the value bands; its tolerance box to the tolerance band.
    void writeFinderBands(const QString &text);
    void applyToleranceChoice();
    void resetToleranceChoice();

    int bandCount() const { return m_layout.digitBands + 2; }
    int toleranceBand() const { return bandCount() - 1; }

    const ResistorLayout &m_layout;
    QVector<QWidget *> m_bars, m_markers;
    QVector<QLabel *> m_labels;
    QVector<QLineEdit *> m_bandEdits; // value bands only
    std::array<QLineEdit *, 8> m_results{};
    QLineEdit *m_toleranceEdit = nullptr;
    QLineEdit *m_finderEdit = nullptr;
    QComboBox *m_finderCombo = nullptr;

private:
    void writeBand(int band, codes::Colour colour, std::string_view bandText);
    std::string m_lastInputs;
    codes::ResistanceTexts m_cached;
};

} // namespace resistor
