// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "SchriftVorlauf.h"

#ifdef KALKULON_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <sys/resource.h>
#include <unistd.h>

#include <thread>
#endif

void LiesSchriftenVoraus()
{
#ifdef KALKULON_FONTCONFIG
    std::thread([] {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19); // this thread only
        FcInit();
    }).detach();
#endif
}
