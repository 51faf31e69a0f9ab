// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "SchriftVorlauf.h"

#ifdef KALKULON_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

TSchriftVorlauf::TSchriftVorlauf()
{
#ifdef KALKULON_FONTCONFIG
    FFaden = std::thread([] { FcInit(); });
#endif
}

TSchriftVorlauf::~TSchriftVorlauf() { Warte(); }

void TSchriftVorlauf::Warte()
{
    if (FFaden.joinable()) FFaden.join();
}
