// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// SchriftVorlauf: reads the system's font configuration on a second core
// while the application object connects to the display.
//
// fontconfig's first use parses its configuration files and maps its font
// caches, some 28 million instructions that the window's first frame would
// otherwise wait for: the form's first edit field asks for a font. The
// application object's start-up takes longer and leaves a core idle most of
// the time; the reading runs at the lowest priority, so that it takes only
// time that neither the program nor the display server wants.
//
// Nothing waits for it. fontconfig's initialisation is thread-safe: should
// the form ask for a font first (on a busy machine), fontconfig reads the
// configuration on the asking thread as well and keeps one of the two
// results, so the first frame is never later than without the second core.
// Once done, the thread returns the memory that parsing left free.
// Where Qt does not use fontconfig (Windows, macOS) nothing is started.
#pragma once

void LiesSchriftenVoraus();
