// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Plain stand-ins for the drill page's controls, for the engine's tests.
#pragma once

#include "Controls.h"
#include "Dialogs.h"

#include <string>
#include <vector>

struct TFakeText : TTextControl {
    std::string text;
    std::string Text() const override { return text; }
    void SetText(const std::string& t) override { text = t; }
};

struct TFakeLines : TLinesControl {
    std::vector<std::string> lines;
    void Add(const std::string& line) override { lines.push_back(line); }
    void Clear() override { lines.clear(); }
};

// Records every message instead of showing it, for the lifetime of the object.
struct TMessageRecorder {
    std::vector<std::string> messages;
    TMessageHandler previous;
    TMessageRecorder()
        : previous(SetMessageHandler([this](const std::string& m) { messages.push_back(m); })) {}
    ~TMessageRecorder() { SetMessageHandler(std::move(previous)); }
};
