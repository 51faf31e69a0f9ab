// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "QtControls.h"

#include <QScrollBar>

TMemoControl::TMemoControl(QPlainTextEdit* memo) : FMemo(memo) {}

void TMemoControl::Add(const std::string& line)
{
    // Starts a new paragraph itself, so the line needs no trailing newline.
    FMemo->appendPlainText(QString::fromStdString(line));
    QScrollBar* leiste = FMemo->verticalScrollBar();
    // Read after the append, which can raise the maximum.
    leiste->setValue(leiste->maximum());
}

void TMemoControl::Clear() { FMemo->clear(); }
