// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Controls: what the core may do with a control it was handed.
//
// The drill record writes its questions, log and score straight into the drill
// page's controls. It sees them only through these two small interfaces; the
// Qt layer adapts real widgets to them, tests use plain fakes.
#pragma once

#include <string>

// An edit field's Text or a label's Caption.
class TTextControl {
public:
    virtual ~TTextControl() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

// A memo's Lines.
class TLinesControl {
public:
    virtual ~TLinesControl() = default;
    virtual void Add(const std::string& line) = 0;
    virtual void Clear() = 0;
};
