// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "QtControls.h"

#include <QEvent>
#include <QScrollBar>

TMemoControl::TMemoControl(QPlainTextEdit* memo) : FMemo(memo) {}

void TMemoControl::Add(const std::string& line)
{
    FLetzteZeile = QString::fromStdString(line);
    ++FAnzahl;
    FMemo->appendPlainText(FLetzteZeile);
    ZeigeEnde();
}

void TMemoControl::Clear() { FMemo->clear(); }

void TMemoControl::ZeigeEnde()
{
    QScrollBar* leiste = FMemo->verticalScrollBar();
    leiste->setValue(leiste->maximum());
}
