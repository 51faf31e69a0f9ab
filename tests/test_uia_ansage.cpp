// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// What the Windows program gives UI Automation for each announcement, seen
// through its calls to uiautomationcore.dll: Wine delivers the live region's
// event but drops the Notification, so the calls themselves are checked here.
#include "FormFixture.h"
#include "Plattform.h"
#include "Plattform_windows_uia.h"

#include <oleauto.h>

namespace {

// One raised event: which, on what element, and what that element says.
struct TErhoben {
    QString art; // "live" or "meldung"
    QString name, text, kennung;
    long steuerart = 0, live = 0;
    HWND gastgeber = nullptr;
};
std::vector<TErhoben> gErhoben;
bool gHoert = true;
HWND gFenster = nullptr;

// The test platform's windows are no windows of Windows' own: the host
// is asked for, and the window it is asked for is noted.
HRESULT WINAPI Gastgeber(HWND fenster, IRawElementProviderSimple** gastgeber)
{
    gFenster = fenster;
    *gastgeber = nullptr;
    return S_OK;
}

TErhoben Lies(IRawElementProviderSimple* element, const QString& art)
{
    TErhoben e;
    e.art = art;
    VARIANT wert;
    element->GetPropertyValue(Uia::Name, &wert);
    e.name = wert.vt == VT_BSTR ? QString::fromWCharArray(wert.bstrVal) : QString();
    VariantClear(&wert);
    element->GetPropertyValue(Uia::ControlType, &wert);
    e.steuerart = wert.vt == VT_I4 ? wert.lVal : 0;
    element->GetPropertyValue(Uia::LiveSetting, &wert);
    e.live = wert.vt == VT_I4 ? wert.lVal : 0;
    IRawElementProviderSimple* gastgeber = nullptr;
    gFenster = nullptr;
    if (element->get_HostRawElementProvider(&gastgeber) == S_OK) e.gastgeber = gFenster;
    if (gastgeber) gastgeber->Release();
    return e;
}

BOOL WINAPI Hoert() { return gHoert; }
HRESULT WINAPI Ereignis(IRawElementProviderSimple* element, EVENTID id)
{
    if (id == Uia::LiveRegionChanged) gErhoben.push_back(Lies(element, "live"));
    return S_OK;
}
HRESULT WINAPI Meldung(IRawElementProviderSimple* element, int art, int verarbeitung, BSTR text, BSTR kennung)
{
    TErhoben e = Lies(element, "meldung");
    e.text = QString::fromWCharArray(text);
    e.kennung = QString::fromWCharArray(kennung);
    // Said at once, replacing what the reader was saying.
    if (art == Uia::NotificationActionCompleted && verarbeitung == Uia::NotificationImportantMostRecent) gErhoben.push_back(e);
    return S_OK;
}

} // namespace

class TestUiaAnsage : public QObject, TFormFixture {
    Q_OBJECT
    UiaAufrufe vorher;

    // Each announcement gives a live region event, then a Notification, both
    // on an assertive text element named as the announcement label reads,
    // hosted by the form's window.
    void PruefeGesagt(const QString& text)
    {
        QCOMPARE(form->FAnsage->text(), text);
        QCOMPARE(int(gErhoben.size()), 2);
        QCOMPARE(gErhoben[0].art, QString("live"));
        QCOMPARE(gErhoben[1].art, QString("meldung"));
        QCOMPARE(gErhoben[1].text, text);
        QCOMPARE(gErhoben[1].kennung, QString("Kalkulon.Ansage"));
        for (const TErhoben& e : gErhoben) {
            QCOMPARE(e.name, text);
            QCOMPARE(e.steuerart, long(Uia::TextControlType));
            QCOMPARE(e.live, long(Uia::Assertive));
            QCOMPARE(e.gastgeber, reinterpret_cast<HWND>(form->winId()));
        }
        gErhoben.clear();
    }

private slots:
    void init()
    {
        Oeffne();
        VerbindeMitDerUmgebung(*form);
        vorher = UiaDesSystems();
        QVERIFY(vorher.GastgeberZumFenster); // Wine has it, as Windows does
        UiaDesSystems().HoertJemandZu = Hoert;
        UiaDesSystems().GastgeberZumFenster = Gastgeber;
        UiaDesSystems().Ereignis = Ereignis;
        UiaDesSystems().Meldung = Meldung;
        gErhoben.clear();
        gHoert = true;
    }
    void cleanup()
    {
        UiaDesSystems() = vorher;
        Schliesse();
    }

    void drillVerdictsRaised()
    {
        Zeige(0);
        Klicke("Button1");
        QVERIFY(gErhoben.empty()); // the focus on the named field says the question
        Antworte(Loesung());
        QVERIFY(form->FAnsage->text().startsWith("Rechnung 1: Richtig!"));
        PruefeGesagt(form->FAnsage->text());
        Antworte(QString::number(Rechnen.Loesung + 1));
        QVERIFY(form->FAnsage->text().startsWith("Rechnung 2: Falsch!"));
        PruefeGesagt(form->FAnsage->text());
        Ticks(10);
        PruefeGesagt("Noch 5 Sekunden.");
    }

    void resultsAndBoxRaised()
    {
        Zeige(1);
        Tippe("Edit4", "1");
        Tippe("Edit5", "2");
        Tippe("Edit6", "3");
        Klicke("Button3");
        PruefeGesagt(QString::fromUtf8("Volumen V 6. Oberfläche O 22. Raumdiagonale e 3,742."));
        // The box's text, as the form passes it on when the box appears.
        SageDerUmgebung("Falsche Eingabe");
        QCOMPARE(int(gErhoben.size()), 2);
        QCOMPARE(gErhoben[1].text, QString("Falsche Eingabe"));
        QCOMPARE(gErhoben[0].name, QString("Falsche Eingabe"));
    }

    // Nothing is built or raised while no screen reader listens, nor for a
    // form that is not on the screen.
    void nothingRaisedUnheard()
    {
        gHoert = false;
        SageDerUmgebung("Rechnung 1: Richtig!");
        form->hide();
        gHoert = true;
        SageDerUmgebung("Rechnung 1: Richtig!");
        QVERIFY(gErhoben.empty());
    }
};

QTEST_MAIN(TestUiaAnsage)
#include "test_uia_ansage.moc"
