// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// The drill engine on a fake control set.
#include "FakeControls.h"
#include "SysUtils.h"
#include "URechnen.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Runs the drill engine against in-memory controls and checks what it leaves there: score
// captions, log lines, the stored solution and the drawn questions. SetUp fixes the comma as
// separator and hands the engine its controls. Most tests then plant a question and answer it
// through Beantworte, while the last ones let the engine draw questions and read them back. The
// decimal separator and the message handler outlive a single test, so the fixture saves both and
// puts them back.
class RechnenTest : public ::testing::Test {
protected:
    TFakeText zahl1, zahl2, antwort, zeichen, gesamt, richtig, falsch;
    TFakeLines protokoll;
    TRechnen rechnen; // zero-filled, as the program's static record
    // Its constructor installs the recording handler, so a message raised by a rejected answer
    // lands in its list.
    TMessageRecorder meldungen;
    // Read while the fixture is constructed, before SetUp sets the comma, so it holds the earlier
    // setting for TearDown.
    std::string savedSeparator = DecimalSeparator();

    void SetUp() override
    {
        SetDecimalSeparator(",");
        rechnen.Init(&zahl1, &zahl2, &antwort, &zeichen, &gesamt, &richtig, &falsch, &protokoll);
    }
    void TearDown() override { SetDecimalSeparator(savedSeparator); }

    // Puts a question on screen as the generators would, and answers it.
    void Beantworte(const char* a, const char* op, const char* b, std::int32_t loesung,
                    const char* eingabe)
    {
        zahl1.text = a;
        zeichen.text = op;
        zahl2.text = b;
        // The solution is given by the test, not derived from a and b. It and the texts must be in
        // place before Auswerten, which judges and logs from them.
        rechnen.Loesung = loesung;
        antwort.text = eingabe;
        rechnen.Auswerten();
    }
};

TEST_F(RechnenTest, InitClearsScoreButNotQuestionOrLog)
{
    zahl1.text = "5";
    antwort.text = "9";
    protokoll.lines = {"alt"};
    gesamt.text = richtig.text = falsch.text = "x";
    rechnen.Loesung = 77;
    rechnen.Richtig = rechnen.Falsch = rechnen.Gesamt = 3;
    rechnen.Init(&zahl1, &zahl2, &antwort, &zeichen, &gesamt, &richtig, &falsch, &protokoll);
    // The counters start at 3 each, so a sum of 0 shows that all were reset, provided none went
    // negative.
    EXPECT_EQ(rechnen.Richtig + rechnen.Falsch + rechnen.Gesamt, 0);
    EXPECT_EQ(rechnen.Loesung, 77);
    EXPECT_EQ(gesamt.text + richtig.text + falsch.text, "");
    EXPECT_EQ(zahl1.text, "5");
    EXPECT_EQ(antwort.text, "9");
    EXPECT_EQ(protokoll.lines.size(), 1u);
}

TEST_F(RechnenTest, LogLinesAndScoreOfTheExamples)
{
    Beantworte("12", "+", "7", 19, "19");
    // The missing sign makes this answer wrong. The log line below shows the solution -15, not the
    // 15 that was typed.
    Beantworte("56", "-", "71", -15, "15");
    Beantworte("36", ":", "4", 9, "9");
    ASSERT_EQ(protokoll.lines.size(), 3u);
    EXPECT_EQ(protokoll.lines[0], "Rechnung 1: Richtig! (12+7=19)");
    EXPECT_EQ(protokoll.lines[1], "Rechnung 2: Falsch! (56-71=-15)");
    EXPECT_EQ(protokoll.lines[2], "Rechnung 3: Richtig! (36:4=9)");
    EXPECT_EQ(gesamt.text, "3");
    // 2 / 3 × 10000 rounds to 6667 and is shown as 66,67; 1 / 3 gives 3333 and 33,33.
    EXPECT_EQ(richtig.text, "2 = 66,67%");
    EXPECT_EQ(falsch.text, "1 = 33,33%");
    EXPECT_TRUE(meldungen.messages.empty());
}

TEST_F(RechnenTest, ScoreCaptions)
{
    struct Fall { const char* name; int richtige; int fragen; const char* richtigText; const char* falschText; };
    // The share is rounded to hundredths of a percent, ties to even: 1 of 32 is 312.5, so 3,12,
    // and 3 of 32 is 937.5, so 9,38. Both captions are rounded separately and need not add up to
    // 100: 69,13 and 30,88 make 100,01.
    const Fall faelle[] = {
        {"3 of 3", 3, 3, "3 = 100%", "0 = 0%"},
        {"1 of 8", 1, 8, "1 = 12,5%", "7 = 87,5%"},
        {"1 of 32 rounds half to even", 1, 32, "1 = 3,12%", "31 = 96,88%"},
        {"3 of 32 rounds half to even", 3, 32, "3 = 9,38%", "29 = 90,62%"},
        {"0 of 4", 0, 4, "0 = 0%", "4 = 100%"},
        // Where a binary128 long double had shown 69,12%.
        {"553 of 800 as on the x87", 553, 800, "553 = 69,13%", "247 = 30,88%"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Resets the score for each case; the log keeps growing, as Init leaves it alone.
        rechnen.Init(&zahl1, &zahl2, &antwort, &zeichen, &gesamt, &richtig, &falsch, &protokoll);
        for (int i = 0; i < f.fragen; ++i)
            Beantworte("1", "+", "1", 2, i < f.richtige ? "2" : "3");
        EXPECT_EQ(richtig.text, f.richtigText);
        EXPECT_EQ(falsch.text, f.falschText);
        EXPECT_EQ(gesamt.text, IntToStr(f.fragen));
    }
}

TEST_F(RechnenTest, PointSeparatorInPercentages)
{
    // Init has already run with the comma, so this shows that the separator is looked up when the
    // caption is written.
    SetDecimalSeparator(".");
    Beantworte("1", "+", "1", 2, "2");
    Beantworte("1", "+", "1", 2, "2");
    Beantworte("1", "+", "1", 2, "0");
    EXPECT_EQ(richtig.text, "2 = 66.67%");
}

TEST_F(RechnenTest, AcceptedAnswerForms)
{
    struct Fall { const char* name; const char* eingabe; bool richtig; };
    const Fall faelle[] = {
        {"leading blank", " 42", true},
        {"hex dollar", "$2A", true},
        {"hex 0x", "0x2A", true},
        {"plus sign", "+42", true},
        {"wrong number", "41", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The score runs on across the cases, so each one is judged by its difference.
        const int vorher = rechnen.Richtig;
        Beantworte("40", "+", "2", 42, f.eingabe);
        EXPECT_EQ(rechnen.Richtig - vorher, f.richtig ? 1 : 0);
    }
    // The wrong number counts as a question too; only unreadable input is left out.
    EXPECT_EQ(rechnen.Gesamt, 5);
    EXPECT_TRUE(meldungen.messages.empty());
}

TEST_F(RechnenTest, NegativeAnswer)
{
    Beantworte("56", "-", "71", -15, "-15");
    EXPECT_EQ(protokoll.lines.back(), "Rechnung 1: Richtig! (56-71=-15)");
}

TEST_F(RechnenTest, RejectedAnswerChangesNothing)
{
    Beantworte("12", "+", "7", 19, "19");
    // With one right answer this is "1|1 = 100%|0 = 0%".
    const std::string vorher = gesamt.text + "|" + richtig.text + "|" + falsch.text;
    for (const char* eingabe : {"", "4,2", "42 ", "abc", "2147483648", "19 "}) {
        SCOPED_TRACE(eingabe);
        Beantworte("12", "+", "7", 19, eingabe);
        EXPECT_EQ(rechnen.Gesamt, 1);
        EXPECT_EQ(rechnen.Richtig, 1);
        EXPECT_EQ(rechnen.Falsch, 0);
        EXPECT_EQ(rechnen.Loesung, 19);
        EXPECT_EQ(protokoll.lines.size(), 1u);
        EXPECT_EQ(gesamt.text + "|" + richtig.text + "|" + falsch.text, vorher);
    }
    // One message for each of the six inputs, among them 2147483648, one above the int32 maximum.
    EXPECT_EQ(meldungen.messages, std::vector<std::string>(6, "Falsche Eingabe"));
    // The next counted question carries the number the rejected one would have had.
    Beantworte("12", "+", "7", 19, "19");
    EXPECT_EQ(protokoll.lines.back(), "Rechnung 2: Richtig! (12+7=19)");
}

TEST_F(RechnenTest, AnswerBeforeTheFirstQuestion)
{
    // No question was drawn, so the solution is still 0 and the operand texts are empty: the
    // answer 0 counts as right and the log shows only "=0".
    antwort.text = "0";
    rechnen.Auswerten();
    ASSERT_EQ(protokoll.lines.size(), 1u);
    EXPECT_EQ(protokoll.lines[0], "Rechnung 1: Richtig! (=0)");
}

TEST_F(RechnenTest, LogTakesTheOperandsFromTheControls)
{
    // The answer is judged by the stored 19, although the edited operands would give 106.
    rechnen.Loesung = 19;
    zahl1.text = "99"; // edited by hand
    zeichen.text = "+";
    zahl2.text = "7";
    antwort.text = "19";
    rechnen.Auswerten();
    EXPECT_EQ(protokoll.lines.back(), "Rechnung 1: Richtig! (99+7=19)");
}

TEST_F(RechnenTest, NeueAufgabeClearsTheAnswerAndShowsAQuestion)
{
    antwort.text = "123";
    rechnen.NeueAufgabe();
    EXPECT_EQ(antwort.text, "");
    EXPECT_NE(zahl1.text, "");
    EXPECT_NE(zahl2.text, "");
    // The operator is drawn at random, so only its membership in the set can be checked.
    EXPECT_TRUE(std::set<std::string>({"+", "-", "*", ":"}).count(zeichen.text));
}

// Ranges and exactness of the four generators over many draws, read back from
// what they show.
TEST_F(RechnenTest, GeneratorInvariants)
{
    std::set<std::string> zeichenGesehen;
    std::set<int> divisionB;
    bool nullDurch = false, negativ = false;
    for (int i = 0; i < 40000; ++i) {
        rechnen.NeueAufgabe();
        const int a = StrToInt(zahl1.text);
        const int b = StrToInt(zahl2.text);
        const std::string& op = zeichen.text;
        zeichenGesehen.insert(op);
        if (op == "+") {
            ASSERT_TRUE(a >= 0 && a <= 100 && b >= 0 && b <= 100);
            ASSERT_EQ(rechnen.Loesung, a + b);
        } else if (op == "-") {
            ASSERT_TRUE(a >= 0 && a <= 100 && b >= 0 && b <= 100);
            ASSERT_EQ(rechnen.Loesung, a - b);
            negativ |= rechnen.Loesung < 0;
        } else if (op == "*") {
            ASSERT_TRUE(a >= 0 && a <= 20 && b >= 0 && b <= 20);
            ASSERT_EQ(rechnen.Loesung, a * b);
        } else {
            ASSERT_EQ(op, ":");
            // b starts at 1, which also keeps the remainder below from dividing by zero.
            ASSERT_TRUE(a >= 0 && a <= 100 && b >= 1 && b <= 50);
            ASSERT_EQ(a % b, 0);
            ASSERT_EQ(rechnen.Loesung, a / b);
            divisionB.insert(b);
            nullDurch |= a == 0;
        }
    }
    // These last checks rest on chance: with far fewer draws a divisor or a zero dividend could be
    // missed.
    EXPECT_EQ(zeichenGesehen.size(), 4u);
    EXPECT_EQ(divisionB.size(), 50u);
    EXPECT_TRUE(nullDurch);
    EXPECT_TRUE(negativ);
}

TEST_F(RechnenTest, DivisionTakesTheLargestMultipleNotAboveN)
{
    // Over many draws the quotients reach both ends, 0 and 100 (only 100 : 1).
    std::set<int> quotienten;
    for (int i = 0; i < 200000; ++i) {
        rechnen.Division();
        quotienten.insert(rechnen.Loesung);
    }
    // The set is sorted, so its first and last elements are the smallest and largest quotient.
    EXPECT_EQ(*quotienten.begin(), 0);
    EXPECT_EQ(*quotienten.rbegin(), 100);
}

} // namespace
