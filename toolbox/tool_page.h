// SPDX-License-Identifier: GPL-3.0-or-later
// What every page of the tools window offers the window: its inputs kept between runs, and its
// answer, which the window announces once the typing pauses.
#pragma once

#include <QWidget>

class QSettings;

namespace toolbox {

class ToolPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Inputs are kept in the settings group the window opens for the page.
    virtual void saveInputs(QSettings &settings) const = 0;
    virtual void restoreInputs(const QSettings &settings) = 0;

signals:
    // The page's answer changed; text is what a screen reader says of it (empty: nothing).
    void answerChanged(const QString &text);
    // Tells a screen reader text at once, even the same text again: the progress of a long job,
    // a file written.
    void saidNow(const QString &text);
};

} // namespace toolbox
