// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "Plattform.h"
#include "Plattform_windows_uia.h"

#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QWidget>

#include <oleauto.h>

void RichtePlattformEin() {}

bool HoherKontrastDesDesktops()
{
    HIGHCONTRASTW kontrast{};
    kontrast.cbSize = sizeof kontrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof kontrast, &kontrast, 0)
        && (kontrast.dwFlags & HCF_HIGHCONTRASTON);
}

bool KontrastfarbenDerPlattform() { return true; } // Qt's palette holds the contrast theme's colours

double TextgroesseDesDesktops()
{
    // Settings › Accessibility › Text size, in percent.
    const QSettings barrierefreiheit(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Accessibility"),
                                     QSettings::NativeFormat);
    bool gelesen = false;
    const int prozent = barrierefreiheit.value(QStringLiteral("TextScaleFactor")).toInt(&gelesen);
    return gelesen ? prozent / 100.0 : 1.0;
}

void ErsetzeSchriftfamilie() {} // Windows has the font, or maps it to its successor itself

QString QtTexteOrdner() { return QStringLiteral(":/uebersetzungen"); } // built into the program

QString FehlendeAnzeige()
{
    return QStringLiteral("Kalkulon: Kein Fenster möglich, die Windows-Oberfläche ist nicht erreichbar. "
                          "Bitte Kalkulon in einer angemeldeten Windows-Sitzung starten.");
}

namespace {

QPointer<QWidget> dasFormular;

// The announcement as UI Automation sees it: a text element whose name is
// what is said. It answers only what it is asked on the program's own thread
// (UseComThreading: COM brings the calls there), so the text needs no lock.
class TUiaAnsage final : public IRawElementProviderSimple {
public:
    TUiaAnsage(const QString& text, HWND fenster) : FText(text), FFenster(fenster) {}

    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&FZaehler); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG rest = InterlockedDecrement(&FZaehler);
        if (rest == 0) delete this;
        return rest;
    }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** objekt) override
    {
        if (!objekt) return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IRawElementProviderSimple)) {
            *objekt = static_cast<IRawElementProviderSimple*>(this);
            AddRef();
            return S_OK;
        }
        *objekt = nullptr;
        return E_NOINTERFACE;
    }

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* optionen) override
    {
        if (!optionen) return E_POINTER;
        *optionen = static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** muster) override
    {
        if (!muster) return E_POINTER;
        *muster = nullptr; // no patterns: it is only read
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID eigenschaft, VARIANT* wert) override
    {
        if (!wert) return E_POINTER;
        VariantInit(wert); // VT_EMPTY: UI Automation asks the host window
        switch (eigenschaft) {
        case Uia::Name:
            wert->vt = VT_BSTR;
            wert->bstrVal = SysAllocString(reinterpret_cast<const OLECHAR*>(FText.utf16()));
            break;
        case Uia::AutomationId:
            wert->vt = VT_BSTR;
            wert->bstrVal = SysAllocString(L"Ansage");
            break;
        case Uia::ControlType:
            wert->vt = VT_I4;
            wert->lVal = Uia::TextControlType;
            break;
        case Uia::LiveSetting:
            wert->vt = VT_I4;
            wert->lVal = Uia::Assertive;
            break;
        case Uia::IsControlElement:
        case Uia::IsContentElement:
            wert->vt = VT_BOOL;
            wert->boolVal = VARIANT_TRUE;
            break;
        default:
            break;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** gastgeber) override
    {
        if (!gastgeber) return E_POINTER;
        *gastgeber = nullptr;
        const auto zumFenster = UiaDesSystems().GastgeberZumFenster;
        return zumFenster ? zumFenster(FFenster, gastgeber) : S_OK;
    }

private:
    ~TUiaAnsage() = default;
    LONG FZaehler = 1;
    const QString FText;
    const HWND FFenster;
};

template <typename Aufruf> void SucheAuf(Aufruf& aufruf, HMODULE bibliothek, const char* name)
{
    if (!aufruf && bibliothek) aufruf = reinterpret_cast<Aufruf>(reinterpret_cast<void*>(GetProcAddress(bibliothek, name)));
}

} // namespace

UiaAufrufe& UiaDesSystems()
{
    static UiaAufrufe aufrufe = [] {
        UiaAufrufe gefunden;
        const HMODULE uia = LoadLibraryW(L"uiautomationcore.dll");
        SucheAuf(gefunden.HoertJemandZu, uia, "UiaClientsAreListening");
        SucheAuf(gefunden.GastgeberZumFenster, uia, "UiaHostProviderFromHwnd");
        SucheAuf(gefunden.Ereignis, uia, "UiaRaiseAutomationEvent");
        SucheAuf(gefunden.Meldung, uia, "UiaRaiseNotificationEvent"); // Windows 10 1709 and later
        return gefunden;
    }();
    return aufrufe;
}

IRawElementProviderSimple* NeueAnsageFuerUia(const QString& text, HWND fenster) { return new TUiaAnsage(text, fenster); }

void VerbindeMitDerUmgebung(QWidget& form) { dasFormular = &form; } // Qt's bridge serves the rest

void SageDerUmgebung(const QString& text)
{
    const UiaAufrufe& uia = UiaDesSystems();
    if (!dasFormular || !dasFormular->isVisible() || !uia.HoertJemandZu || !uia.HoertJemandZu()) return;
    IRawElementProviderSimple* ansage = NeueAnsageFuerUia(text, reinterpret_cast<HWND>(dasFormular->window()->winId()));
    // The live region first: a reader that speaks both hears the Notification,
    // which replaces what it was saying ("most recent").
    if (uia.Ereignis) uia.Ereignis(ansage, Uia::LiveRegionChanged);
    if (uia.Meldung) {
        BSTR gesagt = SysAllocString(reinterpret_cast<const OLECHAR*>(text.utf16()));
        BSTR kennung = SysAllocString(L"Kalkulon.Ansage");
        uia.Meldung(ansage, Uia::NotificationActionCompleted, Uia::NotificationImportantMostRecent, gesagt, kennung);
        SysFreeString(gesagt);
        SysFreeString(kennung);
    }
    ansage->Release();
}

void WarteAufMeldung(QMessageBox& box) { box.exec(); }

void NachDemErstenBild(std::function<void()> dann) { dann(); } // the expose painted and flushed it
