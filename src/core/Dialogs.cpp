// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "Dialogs.h"

#include <cstdio>
#include <utility>

namespace {
TMessageHandler& Handler()
{
    static TMessageHandler handler;
    return handler;
}
} // namespace

void ShowMessage(const std::string& text)
{
    if (Handler())
        Handler()(text);
    else
        std::fprintf(stderr, "%s\n", text.c_str()); // iostreams would cost start-up time and memory
}

TMessageHandler SetMessageHandler(TMessageHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}
