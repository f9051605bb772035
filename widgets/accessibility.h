// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers need beyond Qt's own accessibility: a role for plain widgets that Qt
// reports as mere fillers, colour grids read as columns of radio buttons, announcements that
// settle before they speak, and the walk through the results. The fixes for what a Qt version
// tells wrongly are in qt_workarounds.h.
#pragma once

#include <QAccessible>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QComboBox;
class QFocusFrame;
class QTimer;

namespace widgets {

// Installs the program's accessibility interfaces, once, before any window exists.
void installAccessibility();

// Reports a plain QWidget with this role (the main window as a frame, not a filler).
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

// A control that reads as nothing but its own text (a label, empty until filled) or its own
// name, in the role given: never, as Qt would have it, as the title of the group box it stands
// in.
void withoutGroupName(QWidget *widget, QAccessible::Role role);

// The colour panels of grid read as columns, each a radio group named by the caption above it.
void readAsColumns(QWidget *grid);

// Tells a screen reader a short text once, such as a new reading, without drawing anything; the
// text is taken back after a few seconds.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *window);

    // Speaks text once; an empty text says nothing.
    void announce(const QString &text);
    // Takes the last text back.
    void clear();

private:
    QTimer *m_retire;
};

// What a window tells a screen reader beyond the focus, each change once: a reading once it has
// stopped changing for half a second (so typing "4750" is told once, when the typing pauses); a
// step of a closed drop-down list with the reading it brings, as one line; a colour chosen by
// Enter; other texts at once.
class Announcements final : public QObject {
    Q_OBJECT
public:
    static constexpr int kSettleMs = 500;
    // Longer than a tick of the results timers, so that the step's reading joins its line.
    static constexpr int kStepMs = 400;

    // Watches the window's drop-down lists, which must exist by then.
    explicit Announcements(QWidget *window);

    // The reading on display is now spoken (empty once cleared).
    void readingChanged(const QString &spoken);
    // Tells text at once; a reading waiting to be told is dropped.
    void now(const QString &text);
    // Another reading is on display (a page switch): it counts as told, and nothing waits.
    void forget(const QString &reading);

signals:
    // A text was handed to the screen reader.
    void told(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void flush();

    Announcer *m_announcer;
    QTimer *m_settle;
    QString m_reading;                     // the reading on display
    QString m_told;                        // the reading last told
    QString m_choice;                      // a drop-down step waiting to be told
    QHash<QObject *, QComboBox *> m_lists; // each list's popup
    QComboBox *m_closing = nullptr;        // whose list is closing now
    QObject *m_entered = nullptr;          // the colour panel Enter was pressed on
};

// The results are no Tab stops, so a key takes the focus to them: the first result of the page
// on display, then Tab, Shift+Tab or the arrow keys read them one by one (round the ends), and
// Escape or the same key again returns the focus to where it was. Nothing is drawn for it.
class ResultsWalk final : public QObject {
    Q_OBJECT
public:
    // results() gives the results of the page on display, in reading order.
    ResultsWalk(QWidget *window, const QKeySequence &key,
                std::function<QList<QWidget *>()> results);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void toggle();
    void enter();
    void step(int by);
    // Ends the walk; the focus goes back where it was when returnFocus is set.
    void end(bool returnFocus);
    void markFocus(QWidget *result);

    std::function<QList<QWidget *>()> m_resultsOfPage;
    QList<QWidget *> m_results;        // of the walk under way; empty when none
    QList<Qt::FocusPolicy> m_policies; // theirs before the walk
    QPointer<QWidget> m_returnTo;
    QPointer<QFocusFrame> m_frame; // round a label of the walk
};

} // namespace widgets
