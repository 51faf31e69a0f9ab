// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Zugang: what assistive tools learn of the labels and the containers.
//
// Every label gives its text through the text interface, so a screen
// reader's review reads what the screen shows. The labels that show a value
// (the sign, the score, the seconds left; in the form description they
// carry the property zeigtWert) are named by exactly the text they show,
// also while it is empty: Qt would name an empty label after the caption
// whose buddy it is ("Gesamt:"), which the screen does not show there. What
// a value stands for is its accessible description.
// The panel at the bottom is a pane of the window, not a window of its own.
#pragma once

#include <functional>

class QWidget;

// Installs the accessibility factory for the labels and containers; call it
// before the form is created.
void RichteZugangEin();

// Runs `bau`, which builds the controls of `bereich`, a notebook page. If the
// page is hidden, assistive tools hear nothing of each new control, and are
// told once, when all are there, that the page has new children. A screen
// reader asks after every control it hears of, and keeps what it learnt:
// one that heard of a control while its page was hidden (Orca does) would
// keep it hidden when the page is shown, since Qt says only that the
// control is now "showing", never that it is now "visible", and Orca's
// flat review would leave out the page's labels.
void BaueUngehoert(QWidget* bereich, const std::function<void()>& bau);
