// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// The form's controls for the files that build the window and that handle
// its events (UKalkulonAufbau.cpp, UKalkulon.cpp): one class per form
// description, made by uic.
#pragma once

#include "UKalkulon.h"
#include "ui_SeiteKegel.h"
#include "ui_SeitePyramide.h"
#include "ui_SeiteQuader.h"
#include "ui_SeiteRechentrainer.h"
#include "ui_SeiteZylinder.h"
#include "ui_UKalkulon.h"

// The window's controls and every page's, each page from its own
// description. A control's name is the form's and unique in it, so each is
// found under its name alone; a page's are null until it is built.
struct TKalkulon::TOberflaeche : Ui::TKalkulon,
                                 Ui::TSeiteRechentrainer,
                                 Ui::TSeiteQuader,
                                 Ui::TSeitePyramide,
                                 Ui::TSeiteKegel,
                                 Ui::TSeiteZylinder {};
