// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// URechnen: the engine of the arithmetic drill.
//
// TRechnen keeps the score of one drill and the expected result of the
// question on screen, and writes questions, log lines and score captions
// straight into the eight drill-page controls handed to Init. The form owns
// the one instance and calls it from its handlers: Init on creation and on
// "Start", NeueAufgabe after every answer or timeout, Auswerten on Enter and
// when time runs out with something typed.
#pragma once

#include "Controls.h"

#include <cstdint>

struct TRechnen {
    // Not owned: the form owns the controls and outlives the record.
    TTextControl* EditZahl1 = nullptr;
    TTextControl* EditZahl2 = nullptr;
    TTextControl* EditAntwort = nullptr;
    TTextControl* LabelOperator = nullptr;
    TTextControl* LabelGesamt = nullptr;
    TTextControl* LabelRichtig = nullptr;
    TTextControl* LabelFalsch = nullptr;
    TLinesControl* MemoProtokoll = nullptr;
    std::int32_t Richtig = 0;
    std::int32_t Falsch = 0;
    std::int32_t Loesung = 0;  // kept by Init: 0 until the first question
    std::int32_t Gesamt = 0;   // answers evaluated plus timeouts counted by the form

    // Binds the controls, zeroes the counts, clears the three score captions
    // and reseeds the generator. Does not touch Loesung or the other controls.
    void Init(TTextControl* editZahl1, TTextControl* editZahl2, TTextControl* editAntwort,
              TTextControl* labelOperator, TTextControl* labelGesamt, TTextControl* labelRichtig,
              TTextControl* labelFalsch, TLinesControl* memoProtokoll);

    // Clears the answer field and draws one question of a random kind.
    void NeueAufgabe();
    void Addition();
    void Subtraktion();
    void Multiplikation();
    void Division();

    // Counts the question, judges the answer against Loesung, logs it and
    // rewrites the score. A text that is no whole number shows "Falsche
    // Eingabe" and counts nothing. Never throws.
    void Auswerten();

private:
    void ZeigeAufgabe(std::int32_t a, std::int32_t b, const char* zeichen);
};
