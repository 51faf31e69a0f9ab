// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "Plattform.h"

#include <QMessageBox>

#include <QFont>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QtGlobal>

void RichtePlattformEin()
{
    qputenv("NO_AT_BRIDGE", "1"); // read by GTK when it starts; this process starts no other
}

void ErsetzeSchriftfamilie()
{
    // "MS Sans Serif" exists on Windows only; Liberation Sans keeps its metrics
    // close, and the pixel sizes bind either way.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QString QtTexteOrdner() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); } // Debian's qt6-translations-l10n

QString FehlendeAnzeige()
{
    const QString plattform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!plattform.isEmpty())
        return QStringLiteral("Kalkulon: Kein Fenster möglich, die Qt-Plattform „%1“ aus QT_QPA_PLATFORM "
                              "lässt sich nicht starten. Bitte Kalkulon ohne QT_QPA_PLATFORM starten.").arg(plattform);
    const QString anzeige = qEnvironmentVariable("DISPLAY");
    // In a Wayland session Qt falls back to X11 when its Wayland plugin is
    // missing; without Xwayland that fails too, and the pupil, who is in a
    // graphical session, needs to hear what is missing there.
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    const bool waylandPlugin =
        QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqwayland-generic.so"));
    if (wayland && !waylandPlugin && anzeige.isEmpty())
        return QStringLiteral("Kalkulon: Kein Fenster möglich, in dieser Wayland-Sitzung fehlen Qts Wayland-Anbindung "
                              "(Paket qt6-wayland) und ein X-Server (Xwayland); bitte qt6-wayland installieren.");
    const QString grund = anzeige.isEmpty()
        ? QStringLiteral("DISPLAY ist nicht gesetzt")
        : QStringLiteral("die Anzeige „%1“ ist nicht erreichbar").arg(anzeige);
    return QStringLiteral("Kalkulon: Kein Fenster möglich, %1. Bitte Kalkulon in einer grafischen "
                          "Sitzung starten (am Desktop, oder über ssh mit „ssh -X“).").arg(grund);
}

void VerbindeMitDerUmgebung(QWidget&) {} // Qt's accessibility bridge serves the screen reader
void SageDerUmgebung(const QString&) {}  // the screen reader hears the form's notification
void WarteAufMeldung(QMessageBox& box) { box.exec(); }

void NachDemErstenBild(std::function<void()> dann) { dann(); } // the expose painted and flushed it
