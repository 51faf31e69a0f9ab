// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
"use strict";
createQtAppInstance({ qtContainerElements: [document.getElementById("leinwand")], locateFile: (datei) => datei });
