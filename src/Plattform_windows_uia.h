// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// How the form's announcements reach a Windows screen reader through UI
// Automation (Windows only). Qt's own UIA layer raises nothing when the
// announcement label's text changes, and NVDA and Narrator speak only what
// events bring; so each announcement is raised by the platform file itself,
// on an element of its own that stands for the label:
// - as a Notification (Windows 10 1709 and later), which NVDA and Narrator
//   speak, replacing what they were saying;
// - before that, as a live region (assertive) whose text changed, which older
//   readers and Wine show.
#pragma once

#include <QString>

#include <windows.h>
#include <uiautomationcore.h>

// The calls of uiautomationcore.dll an announcement makes. They are looked up
// when first needed (Windows before 10 has no Notification, and MinGW names
// none of them in a library); a test may replace them to see what a Windows
// that has them would be given.
struct UiaAufrufe {
    BOOL(WINAPI* HoertJemandZu)() = nullptr;
    HRESULT(WINAPI* GastgeberZumFenster)(HWND, IRawElementProviderSimple**) = nullptr;
    HRESULT(WINAPI* Ereignis)(IRawElementProviderSimple*, EVENTID) = nullptr;
    HRESULT(WINAPI* Meldung)(IRawElementProviderSimple*, int art, int verarbeitung, BSTR text, BSTR kennung) = nullptr;
};
UiaAufrufe& UiaDesSystems();

// The values UI Automation gives these (uiautomationclient.h of newer
// Windows SDKs; MinGW's headers lack some).
namespace Uia {
constexpr EVENTID LiveRegionChanged = 20024;
constexpr PROPERTYID ControlType = 30003, Name = 30005, AutomationId = 30011, IsControlElement = 30016,
                     IsContentElement = 30017, LiveSetting = 30135;
constexpr int TextControlType = 50020;
constexpr int Assertive = 2;
constexpr int NotificationActionCompleted = 2, NotificationImportantMostRecent = 1;
} // namespace Uia

// The element an announcement is raised on: a text named `text`, an
// assertive live region, hosted by the window `fenster`. Returns it with
// one reference the caller releases.
IRawElementProviderSimple* NeueAnsageFuerUia(const QString& text, HWND fenster);
