// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// QtControls: the drill page's widgets as the drill record sees them.
//
// TRechnen reaches its controls through TTextControl and TLinesControl; these
// adapters hand it the real widgets. Texts cross as UTF-8.
#pragma once

#include "Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

// Labels size themselves to their caption, as the form's labels do.
inline void SetCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    label->adjustSize();
}

class TEditControl : public TTextControl {
public:
    explicit TEditControl(QLineEdit* edit) : FEdit(edit) {}
    std::string Text() const override { return FEdit->text().toStdString(); }
    void SetText(const std::string& text) override { FEdit->setText(QString::fromStdString(text)); }

private:
    QLineEdit* FEdit;
};

class TLabelControl : public TTextControl {
public:
    explicit TLabelControl(QLabel* label) : FLabel(label) {}
    std::string Text() const override { return FLabel->text().toStdString(); }
    void SetText(const std::string& text) override { SetCaption(FLabel, QString::fromStdString(text)); }

private:
    QLabel* FLabel;
};

// The log keeps its newest line in view, also when it was written while its
// page was hidden (Qt then stops following the end by itself).
class TMemoControl : public TLinesControl {
public:
    explicit TMemoControl(QPlainTextEdit* memo);
    void Add(const std::string& line) override;
    void Clear() override;

private:
    QPlainTextEdit* FMemo;
};
