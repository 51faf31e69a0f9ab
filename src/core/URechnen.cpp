// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "URechnen.h"

#include "Dialogs.h"
#include "SysUtils.h"

// Runs the arithmetic drill on the controls supplied by Init, which must come first because every
// other method writes through those pointers. NeueAufgabe picks one of four generators, which
// draws the operands, stores the expected result in Loesung and shows the question. Auswerten
// later parses the typed answer, compares it with Loesung and updates log and score.
void TRechnen::Init(TTextControl* editZahl1, TTextControl* editZahl2, TTextControl* editAntwort,
                    TTextControl* labelOperator, TTextControl* labelGesamt,
                    TTextControl* labelRichtig, TTextControl* labelFalsch,
                    TLinesControl* memoProtokoll)
{
    EditZahl1 = editZahl1;
    EditZahl2 = editZahl2;
    EditAntwort = editAntwort;
    LabelOperator = labelOperator;
    LabelGesamt = labelGesamt;
    LabelRichtig = labelRichtig;
    LabelFalsch = labelFalsch;
    MemoProtokoll = memoProtokoll;
    Richtig = 0;
    Falsch = 0;
    Gesamt = 0;
    LabelGesamt->SetText("");
    LabelRichtig->SetText("");
    LabelFalsch->SetText("");
    Randomize();
}

void TRechnen::NeueAufgabe()
{
    EditAntwort->SetText("");
    // Random(4) yields 0 to 3, so default is exactly the value 3.
    switch (Random(4)) {
    case 0: Addition(); break;
    case 1: Subtraktion(); break;
    case 2: Multiplikation(); break;
    default: Division(); break;
    }
}

void TRechnen::ZeigeAufgabe(std::int32_t a, std::int32_t b, const char* zeichen)
{
    EditZahl1->SetText(IntToStr(a));
    EditZahl2->SetText(IntToStr(b));
    LabelOperator->SetText(zeichen);
}

void TRechnen::Addition()
{
    const std::int32_t a = Random(101);
    const std::int32_t b = Random(101);
    Loesung = a + b;
    ZeigeAufgabe(a, b, "+");
}

void TRechnen::Subtraktion()
{
    const std::int32_t a = Random(101);
    const std::int32_t b = Random(101);
    // Can be negative, down to -100 for 0 - 100; StrToInt accepts the minus sign in the answer.
    Loesung = a - b;
    ZeigeAufgabe(a, b, "-");
}

void TRechnen::Multiplikation()
{
    const std::int32_t a = Random(21);
    const std::int32_t b = Random(21);
    Loesung = a * b;
    ZeigeAufgabe(a, b, "*");
}

void TRechnen::Division()
{
    const std::int32_t n = Random(100) + 1;
    // Zero is redrawn because b is the divisor below, which leaves 1 to 50.
    std::int32_t b = Random(51);
    while (b == 0) b = Random(51);
    // n = 47 and b = 6 give a = 42 and the result 7; b above n gives a = 0.
    const std::int32_t a = n - n % b; // the largest multiple of b not above n
    Loesung = a / b;
    ZeigeAufgabe(a, b, ":");
}

namespace {
// "1 = 33,33%": the count, then the share of all questions to two decimals.
std::string Anteil(std::int32_t anzahl, std::int32_t gesamt)
{
    // 2 of 3 gives 6666.67, rounded to 6667, then 66.67. Auswerten raises Gesamt first, so the
    // divisor is not zero.
    const Extended prozent =
        static_cast<Extended>(Round(static_cast<Extended>(anzahl) / gesamt * 10000)) / 100;
    return IntToStr(anzahl) + " = " + FloatToStr(prozent) + "%";
}
} // namespace

void TRechnen::Auswerten()
{
    // Raised up front because the log number and both shares use the new total; the catch block
    // takes it back.
    Gesamt = Gesamt + 1;
    try {
        const std::int32_t antwort = StrToInt(EditAntwort->Text());
        const char* urteil;
        if (antwort == Loesung) {
            Richtig = Richtig + 1;
            urteil = ": Richtig! (";
        } else {
            Falsch = Falsch + 1;
            urteil = ": Falsch! (";
        }
        // The question is read back from the controls as they stand now.
        MemoProtokoll->Add("Rechnung " + IntToStr(Gesamt) + urteil + EditZahl1->Text() +
                           LabelOperator->Text() + EditZahl2->Text() + "=" + IntToStr(Loesung) +
                           ")");
        LabelRichtig->SetText(Anteil(Richtig, Gesamt));
        LabelFalsch->SetText(Anteil(Falsch, Gesamt));
        LabelGesamt->SetText(IntToStr(Gesamt));
    } catch (...) {
        ShowMessage(FalscheEingabe);
        Gesamt = Gesamt - 1;
    }
}
