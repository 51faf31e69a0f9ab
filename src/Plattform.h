// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Plattform: what differs between the desktops the program runs on, one
// source file per platform, chosen by the build.
#pragma once

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

// Runs before the application object exists. On freedesktop systems: a GTK
// platform theme (GNOME's) starts GTK, whose own accessibility bridge would
// register a second, empty application for this process beside Qt's; only
// Qt's tree may be there, so GTK's bridge stays off.
void RichtePlattformEin();

// The desktop's text size, as a factor of the normal one: GNOME's "Large
// text" 1.25, Windows' "Make text bigger" 1.0 to 2.25; 1 where the desktop
// says none. Read before the application object exists, once: a change
// takes effect at the next start.
double TextgroesseDesDesktops();

// The desktop asks for high contrast: GNOME's high-contrast switch,
// Windows' contrast themes. Read before the window exists, once.
bool HoherKontrastDesDesktops();

// In high contrast, the platform gives colours of its own (Windows' contrast
// theme, through Qt's palette) that the window takes; elsewhere the program
// shows its own high-contrast colours.
bool KontrastfarbenDerPlattform();

// The form's font "MS Sans Serif" where the system has none of that name.
void ErsetzeSchriftfamilie();

// The folder with Qt's own German texts (qtbase_de.qm).
QString QtTexteOrdner();

// Says what is missing when no window can be opened, and what to do, in one
// German sentence for a teacher at a text console.
QString FehlendeAnzeige();

// Once the form exists, before it is shown. In the browser, whose Qt has no
// accessibility bridge: the page learns what a screen reader on the desktop
// learns of the focused control (name, role, value, description) on the
// element that holds the keyboard focus, so a tap into a field opens the
// device's keyboard and what it types arrives; and the page says so when
// the program has ended. Elsewhere the platform's own bridge does this.
void VerbindeMitDerUmgebung(QWidget& form);

// What the form announces (a notification, the message box), also given to
// a screen reader that cannot hear the form's notification: in the browser,
// through the page's live region. Elsewhere nothing.
void SageDerUmgebung(const QString& text);

// Shows the modal box `box`. On the desktop: returns when it is closed, so
// the handler that opened it goes on after the OK. In the browser, whose page
// a waiting handler would freeze (a nested message loop needs Asyncify, which
// makes the program a third larger): returns at once; the rest of the
// handler runs behind the open box, and nothing else runs until it closes.
void WarteAufMeldung(QMessageBox& box);

// Runs `dann` once the window's first frame is on the screen, called when
// its first expose has been handled: what the window does not show yet can
// be built then. On the desktop the expose put the frame there; in the
// browser the page draws it in its next animation frame, and `dann` runs
// after that frame has been painted.
void NachDemErstenBild(std::function<void()> dann);
