// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Dialogs: the program's one message, "Falsche Eingabe", goes through here.
//
// The core calls ShowMessage; the Qt layer installs a handler that opens a modal
// box, tests install one that records the text. Without a handler the text goes
// to standard error, so nothing is ever lost silently.
#pragma once

#include <functional>
#include <string>

using TMessageHandler = std::function<void(const std::string& text)>;

void ShowMessage(const std::string& text);

// Installs `handler` and returns the one it replaces.
TMessageHandler SetMessageHandler(TMessageHandler handler);

inline constexpr const char* FalscheEingabe = "Falsche Eingabe";
