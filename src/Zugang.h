// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Zugang: what assistive tools learn of the value labels.
//
// The labels that show a value (the sign, the score, the seconds left; in the
// form description they carry the property zeigtWert) are read as exactly
// the text they show, also while it is empty. Qt would then name an empty
// label after the caption whose buddy it is ("Gesamt:"), which the screen
// does not show there. What a value stands for is its accessible description.
// The panel at the bottom is a pane of the window, not a window of its own.
#pragma once

// Installs the accessibility factory for the value labels; call it before the
// form is created.
void RichteWertZugangEin();
