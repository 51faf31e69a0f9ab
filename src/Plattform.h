// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Plattform: what differs between the desktops the program runs on, one
// source file per platform, chosen by the build.
#pragma once

#include <QString>

// Runs before the application object exists. On freedesktop systems: a GTK
// platform theme (GNOME's) starts GTK, whose own accessibility bridge would
// register a second, empty application for this process beside Qt's; only
// Qt's tree may be there, so GTK's bridge stays off.
void RichtePlattformEin();

// The form's font "MS Sans Serif" where the system has none of that name.
void ErsetzeSchriftfamilie();

// The folder with Qt's own German texts (qtbase_de.qm).
QString QtTexteOrdner();

// Says what is missing when no window can be opened, and what to do, in one
// German sentence for a teacher at a text console.
QString FehlendeAnzeige();
