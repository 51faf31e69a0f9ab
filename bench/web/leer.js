// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
"use strict";
// Qt 6.4 calls the entry createQtAppInstance, Qt 6.5 and later name it after the program.
(globalThis.createQtAppInstance ?? globalThis.minimal_window_entry)({
    qtContainerElements: [document.getElementById("leinwand")], locateFile: (datei) => datei });
