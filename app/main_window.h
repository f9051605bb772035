// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: four pages in one page control, the five polling timers, the clearing that
// runs when a page is shown, page switching from the keyboard, and the About window. The window
// drives its pages through one table and the CalculatorPage interface.
#pragma once

#include <QWidget>
#include <array>
#include <span>

class QTabWidget;

namespace widgets {
class CalculatorPage;
}

namespace app {

class TForm2;

// The program's title, which names it on the taskbar; the caption bar reads "Vakro v2.1".
inline constexpr char kApplicationTitle[] = "V a k r o v" VAKRO_VERSION;

// What the application carries before its window is built: its title and icon.
void prepareApplication();

class TDirenc final : public QWidget {
    Q_OBJECT
public:
    explicit TDirenc(QWidget *parent = nullptr);

    // The four pages in tab order.
    enum Page { FourBand, FiveBand, Polyester, Trimmer, PageCount };

    // Shows the About window modally; every page's About button runs it.
    void PNGButton1Click();

    // Page shown: empties the readings of the other resistor and polyester pages.
    void bsSkinTabSheet1Show();
    void bsSkinTabSheet2Show();
    void bsSkinTabSheet3Show();
    // Context menu asked for on the five-band or polyester page: empties the four-band page.
    void bsSkinTabSheet2ContextPopup();
    void bsSkinTabSheet3ContextPopup();

    void FormShow();
    void FormClose();

    void Timer1Timer();
    void Timer2Timer();
    void Timer5Timer();
    void Timer6Timer();
    void Timer7Timer();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void pageShown(int index);
    // Empties the readings of the pages listed, in order; PageCount stands for none.
    void clearPages(std::span<const Page> pages);
    // Ctrl+Tab and Ctrl+PageDown one page on, with Shift or PageUp one back, round the ends.
    void stepPage(int step);

    QTabWidget *bsSkinPageControl1;
    std::array<widgets::CalculatorPage *, PageCount> m_pages{};
    TForm2 *Form2;
    bool m_shownOnce = false;
};

} // namespace app
