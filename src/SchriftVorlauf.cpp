// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "SchriftVorlauf.h"

#ifdef KALKULON_FONTCONFIG
#include <fontconfig/fontconfig.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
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
        // The configuration's parse buffers were freed into this thread's own
        // malloc arena, which no other thread allocates from: hand those
        // pages back rather than keep them for the life of the program.
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }).detach();
#endif
}
