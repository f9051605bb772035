// The About window: name, version and terms of the program and its list of features. Fixed
// content, no behaviour; the main window shows it modally.
#pragma once

#include <QDialog>

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_picturesLoaded = false;
};
