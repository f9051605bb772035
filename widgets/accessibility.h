// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers need beyond Qt's own accessibility: a role for plain widgets that Qt
// reports as mere fillers, announcements, and the walk through the results. Line edits, closed
// drop-down lists and tab rows get interfaces of their own once a window sets a role (the
// factory is installed then): texts read whole, a list's choice as its text, the current tab
// selected.
#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QFocusFrame;

namespace widgets {

// Reports a plain QWidget with this role (the main window as a frame, not a filler).
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

// A control that reads as nothing but its own text (a label, empty until filled) or its own
// name, in the role given: never, as Qt would have it, as the title of the group box it stands
// in.
void withoutGroupName(QWidget *widget, QAccessible::Role role);

// Tells a screen reader a short text once, such as a new reading, without drawing anything.
// Qt 6.4 has no announcement event on Linux, and the name and description changes it sends
// carry no text that Orca 43 can speak; what Orca does speak is a notification that shows. So
// the announcer is an empty, zero-sized notification that shows once per announcement.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *window);

    // Speaks text once; an empty text says nothing.
    void announce(const QString &text);
};

// A closed drop-down list that changes by the arrow keys says nothing on Linux with Qt 6.4 (Orca
// finds the new choice through a selection interface Qt lacks): the focused one tells its new
// text, as an announcement.
void announceChoices(QWidget *window);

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
