// The main window: four pages in one page control, the five polling timers, the clearing that
// runs when a page is shown, and the About window.
#pragma once

#include <QWidget>

class FiveBandPage;
class FourBandPage;
class PolyesterPage;
class QTabWidget;
class QTimer;
class TForm2;
class TrimmerPage;

class TDirenc : public QWidget {
    Q_OBJECT
public:
    explicit TDirenc(QWidget *parent = nullptr);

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

    QTabWidget *bsSkinPageControl1;
    FourBandPage *bsSkinTabSheet1;
    FiveBandPage *bsSkinTabSheet2;
    PolyesterPage *bsSkinTabSheet3;
    TrimmerPage *bsSkinTabSheet7;
    TForm2 *Form2;
    bool m_shownOnce = false;
};
