// The five-band page: three digit bands, a multiplier and a tolerance, read by clicks or found
// from a typed value.
#pragma once

#include "resistor_page.h"

class FiveBandPage : public resistor::ResistorPage {
    Q_OBJECT
public:
    explicit FiveBandPage(QWidget *parent = nullptr);

    void clearReading() override { ClearFiveBandTab(); }

    void ClearFiveBandTab();
    // Empties the finder and the page, but only when the finder holds a value.
    void Temizle5();
    // Empties finder and page unconditionally: the finder emptied, and the "Temizle" button.
    void Temizlik2();

    void ohm5Change();
    void ComboboxxChange();

protected:
    void beforeColourClick() override { Temizle5(); }
};
