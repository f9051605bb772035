// SPDX-License-Identifier: GPL-3.0-or-later
// Where a Qt version tells screen readers less than its widgets show, or tells it wrongly, these
// stand in for Qt's own accessibility (and one keeps its bridge from disturbing the keyboard).
// Each is guarded by the Qt version it was seen on (or the one that fixes it), so that a newer Qt
// compiles it away; the screen-reader test then shows whether Qt's own does the job.
#pragma once

#include <QAccessible>
#include <QString>

class QObject;
class QWidget;

namespace widgets::qtfix {

// An interface in place of Qt's own for object where this Qt gets it wrong, or nullptr where
// Qt's own is right: top-level windows (frames, dialogs, message boxes), line edits, closed
// drop-down lists, tab rows.
QAccessibleInterface *interfaceFor(QObject *object);

// The interface of a top-level window reported as a frame.
QAccessibleInterface *frameFor(QWidget *window);

// Keeps the copies of Alt presses that the AT-SPI bridge sends late from arming the menu bar,
// which after an Alt+letter chord would take the focus there. Once, with the application.
void ignoreLateAltPresses();

// Makes announcer, a widget that draws nothing, the object that speaks announce()'s texts.
void prepareAnnouncer(QWidget *announcer);
// Tells a screen reader text once, from announcer; an empty text empties it.
void announce(QWidget *announcer, const QString &text);

} // namespace widgets::qtfix
