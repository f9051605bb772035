// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: name, version and terms of the program and its list of features. Fixed
// content, no behaviour; the main window shows it modally, centred on the desktop. Escape or the
// close button closes it.
#pragma once

#include "widgets/control_table.h"

#include <QDialog>
#include <span>

class QLabel;

namespace app {

class TForm2 final : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    static std::span<const widgets::ControlRow> controlRows();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_picture = nullptr; // Image1
    QLabel *m_banner = nullptr;  // Image2
};

} // namespace app
