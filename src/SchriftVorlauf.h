// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// SchriftVorlauf: reads the system's font configuration on a second core
// while the application object connects to the display.
//
// fontconfig's first use parses its configuration files and maps its font
// caches, some 28 million instructions that the window's first frame would
// otherwise wait for: the form's first edit field asks for a font. The
// application object's start-up takes several times as long and hardly
// touches the processor, so the two overlap. fontconfig's initialisation is
// thread-safe (should anything else start it at the same moment, one of the
// two results is kept); the form is built only after Warte(). Where Qt does
// not use fontconfig (Windows, macOS) nothing is started.
#pragma once

#include <thread>

class TSchriftVorlauf {
public:
    TSchriftVorlauf();
    ~TSchriftVorlauf(); // waits, should Warte() not have been called
    TSchriftVorlauf(const TSchriftVorlauf&) = delete;
    TSchriftVorlauf& operator=(const TSchriftVorlauf&) = delete;

    // Returns once the configuration has been read.
    void Warte();

private:
    std::thread FFaden;
};
