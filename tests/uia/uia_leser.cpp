// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// A UI Automation client as a Windows screen reader is one: it reads the
// tree of the window titled "Kalkulon" and reports the focus moves and live
// region changes the program raises, one line each on standard output
// (UTF-8, fields split by tabs). Commands, one per line on standard input:
//   warte        wait for the window, then report its events ("fenster")
//   baum         the window's elements: "baum<TAB>depth<TAB>type<TAB>name<TAB>description",
//                then "ende baum"; "baumfehler<TAB>what" where a call failed
//   schluss      stop reporting and end
// Events: "fokus<TAB>type<TAB>name", "live<TAB>name".
// A call that does not come back within 30 s ends the reader with
// "haengt<TAB>what" and exit status 3: a hang is a failure, not a wait.
#include <windows.h>
#include <ole2.h>
#include <uiautomation.h>

#include <atomic>
#include <cstdio>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

std::mutex ausgabe;

// What runs, and since when, for the watchdog: a command on the main thread
// and an event on UI Automation's, each in a slot of its own.
struct TPlatz {
    std::atomic<ULONGLONG> seit{0};
    const char* was = "";
};
TPlatz befehlsPlatz, ereignisPlatz;

void Schreibe(const std::wstring& zeile)
{
    const int laenge = WideCharToMultiByte(CP_UTF8, 0, zeile.c_str(), int(zeile.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(laenge, '\0');
    WideCharToMultiByte(CP_UTF8, 0, zeile.c_str(), int(zeile.size()), utf8.data(), laenge, nullptr, nullptr);
    std::lock_guard<std::mutex> sperre(ausgabe);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Marks a call as running for the watchdog.
class TWache {
public:
    TWache(TPlatz& platz, const char* was) : FPlatz(platz)
    {
        FPlatz.was = was;
        FPlatz.seit = GetTickCount64();
    }
    ~TWache() { FPlatz.seit = 0; }

private:
    TPlatz& FPlatz;
};

void Wachhund()
{
    for (;;) {
        Sleep(500);
        for (TPlatz* platz : {&befehlsPlatz, &ereignisPlatz}) {
            const ULONGLONG seit = platz->seit;
            if (seit && GetTickCount64() - seit > 30000) {
                const std::string was = platz->was;
                Schreibe(L"haengt\t" + std::wstring(was.begin(), was.end()));
                ExitProcess(3);
            }
        }
    }
}

std::wstring Text(BSTR b)
{
    std::wstring s = b ? std::wstring(b, SysStringLen(b)) : std::wstring();
    SysFreeString(b);
    for (wchar_t& c : s)
        if (c == L'\t' || c == L'\n' || c == L'\r') c = L' ';
    return s;
}

std::wstring Art(CONTROLTYPEID id)
{
    static const wchar_t* const namen[] = {
        L"Button",   L"Calendar", L"CheckBox",  L"ComboBox", L"Edit",      L"Hyperlink", L"Image",
        L"ListItem", L"List",     L"Menu",      L"MenuBar",  L"MenuItem",  L"ProgressBar", L"RadioButton",
        L"ScrollBar", L"Slider",  L"Spinner",   L"StatusBar", L"Tab",      L"TabItem",   L"Text",
        L"ToolBar",  L"ToolTip",  L"Tree",      L"TreeItem", L"Custom",    L"Group",     L"Thumb",
        L"DataGrid", L"DataItem", L"Document",  L"SplitButton", L"Window", L"Pane",      L"Header",
        L"HeaderItem", L"Table",  L"TitleBar",  L"Separator"};
    const int i = int(id) - 50000;
    return i >= 0 && i < int(sizeof namen / sizeof *namen) ? namen[i] : std::to_wstring(id);
}

// Wine's COM client has neither GetCurrentPropertyValue nor the help text
// or full description; its node API (what the COM client is built on) has
// them all, so the tree is read through that. (Its focus is the window's,
// not the control's: the focus comes from the events.)
struct TKnoten {
    HUIANODE h = nullptr;
    TKnoten() = default;
    TKnoten(const TKnoten&) = delete;
    TKnoten& operator=(const TKnoten&) = delete;
    ~TKnoten()
    {
        if (h) UiaNodeRelease(h);
    }
};

UiaCondition wahr{ConditionType_True};
UiaCacheRequest nurKnoten{&wahr, TreeScope_Element, nullptr, 0, nullptr, 0, AutomationElementMode_Full};

// The node in the first row of a UiaNavigate answer.
void NimmKnoten(SAFEARRAY* daten, BSTR baum, TKnoten& knoten)
{
    if (daten) {
        LONG stelle[2] = {0, 0};
        VARIANT wert;
        VariantInit(&wert);
        if (SUCCEEDED(SafeArrayGetElement(daten, stelle, &wert))) UiaHUiaNodeFromVariant(&wert, &knoten.h);
        // The node keeps the reference the copy holds.
        SafeArrayDestroy(daten);
    }
    SysFreeString(baum);
}

std::wstring Eigenschaft(HUIANODE knoten, PROPERTYID eigenschaft)
{
    VARIANT wert;
    VariantInit(&wert);
    std::wstring text;
    if (SUCCEEDED(UiaGetPropertyValue(knoten, eigenschaft, &wert))) {
        if (wert.vt == VT_BSTR) text = Text(SysAllocString(wert.bstrVal));
        else if (wert.vt == VT_I4 && eigenschaft == UIA_ControlTypePropertyId) text = Art(wert.lVal);
    }
    VariantClear(&wert);
    return text;
}

std::wstring Beschreibe(HUIANODE knoten)
{
    // Qt gives the accessible description as the full description, which
    // NVDA and Narrator read as the element's description.
    return Eigenschaft(knoten, UIA_ControlTypePropertyId) + L'\t' + Eigenschaft(knoten, UIA_NamePropertyId) + L'\t' +
        Eigenschaft(knoten, UIA_FullDescriptionPropertyId);
}

// The next node that way; none at the end. A call that fails is reported
// ("baumfehler"), so that a tree cut short is not taken for the whole one.
std::unique_ptr<TKnoten> Naechster(HUIANODE von, NavigateDirection richtung)
{
    auto ziel = std::make_unique<TKnoten>();
    SAFEARRAY* daten = nullptr;
    BSTR struktur = nullptr;
    const HRESULT ergebnis = UiaNavigate(von, richtung, &wahr, &nurKnoten, &daten, &struktur);
    if (SUCCEEDED(ergebnis))
        NimmKnoten(daten, struktur, *ziel);
    else
        Schreibe(L"baumfehler\tUiaNavigate " + std::to_wstring(ergebnis));
    return ziel;
}

void Baum(HUIANODE knoten, int tiefe)
{
    Schreibe(L"baum\t" + std::to_wstring(tiefe) + L'\t' + Beschreibe(knoten));
    for (auto kind = Naechster(knoten, NavigateDirection_FirstChild); kind->h;
         kind = Naechster(kind->h, NavigateDirection_NextSibling))
        Baum(kind->h, tiefe + 1);
}

// The handlers: reference counts only, COM keeps them while registered.
template <class Schnittstelle> class TZaehlend : public Schnittstelle {
public:
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&FZaehler); }
    ULONG STDMETHODCALLTYPE Release() override { return InterlockedDecrement(&FZaehler); } // static objects
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** objekt) override
    {
        if (iid == __uuidof(IUnknown) || iid == __uuidof(Schnittstelle)) {
            *objekt = static_cast<Schnittstelle*>(this);
            AddRef();
            return S_OK;
        }
        *objekt = nullptr;
        return E_NOINTERFACE;
    }

private:
    LONG FZaehler = 1;
};

class TFokus : public TZaehlend<IUIAutomationFocusChangedEventHandler> {
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement* e) override
    {
        TWache wache(ereignisPlatz, "fokus-ereignis");
        CONTROLTYPEID art = 0;
        BSTR name = nullptr;
        e->get_CurrentControlType(&art);
        e->get_CurrentName(&name);
        Schreibe(L"fokus\t" + Art(art) + L'\t' + Text(name));
        return S_OK;
    }
};

class TEreignis : public TZaehlend<IUIAutomationEventHandler> {
    HRESULT STDMETHODCALLTYPE HandleAutomationEvent(IUIAutomationElement* e, EVENTID) override
    {
        TWache wache(ereignisPlatz, "live-ereignis");
        BSTR name = nullptr;
        e->get_CurrentName(&name);
        Schreibe(L"live\t" + Text(name));
        return S_OK;
    }
};

constexpr EVENTID LiveRegionChanged = 20024;

} // namespace

int main()
{
    std::thread(Wachhund).detach();
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation* uia = nullptr;
    if (FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                                reinterpret_cast<void**>(&uia)))) {
        Schreibe(L"fehler\tkein UI Automation");
        return 2;
    }
    static TFokus fokus;
    static TEreignis ereignis;
    IUIAutomationElement* fenster = nullptr;
    HWND hwnd = nullptr;
    std::string befehl;
    while (std::getline(std::cin, befehl)) {
        if (!befehl.empty() && befehl.back() == '\r') befehl.pop_back();
        TWache wache(befehlsPlatz, befehl.c_str());
        if (befehl == "warte") {
            for (int i = 0; i < 600 && !hwnd; ++i) {
                hwnd = FindWindowW(nullptr, L"Kalkulon");
                if (!hwnd) Sleep(100);
            }
            if (!hwnd || FAILED(uia->ElementFromHandle(hwnd, &fenster)) || !fenster) {
                Schreibe(L"fehler\tkein Fenster Kalkulon");
                return 2;
            }
            uia->AddFocusChangedEventHandler(nullptr, &fokus);
            // On the window and what it holds: Wine delivers nothing of a
            // window's own element to a handler on the desktop's subtree.
            uia->AddAutomationEventHandler(LiveRegionChanged, fenster, TreeScope_Subtree, nullptr, &ereignis);
            Schreibe(L"fenster");
        } else if (befehl == "baum" && hwnd) {
            TKnoten wurzel;
            UiaNodeFromHandle(hwnd, &wurzel.h);
            if (wurzel.h)
                Baum(wurzel.h, 0);
            else
                Schreibe(L"baumfehler\tUiaNodeFromHandle");
            Schreibe(L"ende baum");
        } else if (befehl == "schluss") {
            uia->RemoveAllEventHandlers();
            Schreibe(L"schluss");
            break;
        } else {
            Schreibe(L"fehler\tunbekannt: " + std::wstring(befehl.begin(), befehl.end()));
        }
    }
    if (fenster) fenster->Release();
    uia->Release();
    CoUninitialize();
    return 0;
}
