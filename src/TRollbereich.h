// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// TRollbereich: the area that holds the whole form. Where the window is
// smaller than the form it scrolls, and the control with the focus is in
// view, however the focus came there (Tab, a page's switch, a mnemonic, the
// box's OK, a click) and however small the window is made. Where a control
// is larger than the view, its top-left corner is shown; of a tab bar, its
// current tab.
#pragma once

#include <QScrollArea>

class TRollbereich : public QScrollArea {
    Q_OBJECT

public:
    explicit TRollbereich(QWidget* parent = nullptr);

    void ZeigeFokus(); // of the window

protected:
    // Qt's own scrolling on Tab would centre a wide control instead.
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
};
