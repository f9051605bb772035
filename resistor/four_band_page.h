// The four-band page: two digit bands, a multiplier and a tolerance, read by clicks or found
// from a typed value.
#pragma once

#include "resistor_page.h"

class FourBandPage : public resistor::ResistorPage {
    Q_OBJECT
public:
    explicit FourBandPage(QWidget *parent = nullptr);

    void clearReading() override { ClearFourBandTab(); }

    void ClearFourBandTab();
    // Empties the finder and the page, but only when the finder holds a value.
    void Temizle();
    // The "Temizle" button: empties finder and page unconditionally.
    void Temizlik();

    void EditOhmChange();
    void ComboBoxChange();

protected:
    void beforeColourClick() override { Temizle(); }
};
