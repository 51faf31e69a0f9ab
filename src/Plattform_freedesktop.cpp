// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "Plattform.h"

#include <QMessageBox>

#include <QFont>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>
#include <QtGlobal>

#include <chrono>
#include <optional>
#include <csignal>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

void RichtePlattformEin()
{
    qputenv("NO_AT_BRIDGE", "1"); // read by GTK when it starts; this process starts no other
}

namespace {

// A GNOME setting as GNOME's own tool prints it ("1.25", "true",
// "'HighContrast'"), where the tool and the setting exist; at most a second.
std::optional<QString> GnomeEinstellung(const char* schema, const char* schluessel)
{
    static const char programm[] = "/usr/bin/gsettings";
    if (access(programm, X_OK) != 0) return std::nullopt;
    int rohr[2];
    if (pipe2(rohr, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    posix_spawn_file_actions_adddup2(&umleitung, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&umleitung, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argumente[] = {const_cast<char*>(programm), const_cast<char*>("get"), const_cast<char*>(schema),
                         const_cast<char*>(schluessel), nullptr};
    pid_t kind = 0;
    const int fehler = posix_spawn(&kind, programm, &umleitung, nullptr, argumente, environ);
    posix_spawn_file_actions_destroy(&umleitung);
    close(rohr[1]);
    if (fehler != 0) {
        close(rohr[0]);
        return std::nullopt;
    }
    using namespace std::chrono;
    const auto frist = steady_clock::now() + seconds(1);
    std::string ausgabe;
    bool zuEnde = false;
    while (!zuEnde && ausgabe.size() < 256) {
        const auto rest = duration_cast<milliseconds>(frist - steady_clock::now()).count();
        pollfd lesbar{rohr[0], POLLIN, 0};
        if (rest <= 0 || poll(&lesbar, 1, int(rest)) <= 0) break;
        char puffer[64];
        const ssize_t gelesen = read(rohr[0], puffer, sizeof puffer);
        if (gelesen > 0)
            ausgabe.append(puffer, std::size_t(gelesen));
        else
            zuEnde = true;
    }
    close(rohr[0]);
    if (!zuEnde) kill(kind, SIGKILL);
    int status = 0;
    waitpid(kind, &status, 0);
    if (!zuEnde || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return QString::fromUtf8(ausgabe.data(), qsizetype(ausgabe.size())).trimmed();
}

} // namespace

double TextgroesseDesDesktops()
{
    // GNOME's "Large text" (Settings › Accessibility) is its text scaling
    // factor.
    bool gelesen = false;
    const double faktor =
        GnomeEinstellung("org.gnome.desktop.interface", "text-scaling-factor").value_or(QString()).toDouble(&gelesen);
    return gelesen ? faktor : 1.0;
}

bool HoherKontrastDesDesktops()
{
    // GNOME's high-contrast switch (Settings › Accessibility) sets its
    // accessibility setting, and GTK's theme to HighContrast, which a
    // session can also give in GTK_THEME.
    const auto hochkontrast = [](const QString& thema) {
        return thema.startsWith(QLatin1String("HighContrast"), Qt::CaseInsensitive);
    };
    if (hochkontrast(qEnvironmentVariable("GTK_THEME"))) return true;
    if (GnomeEinstellung("org.gnome.desktop.a11y.interface", "high-contrast") == QStringLiteral("true")) return true;
    const QString thema = GnomeEinstellung("org.gnome.desktop.interface", "gtk-theme").value_or(QString());
    return hochkontrast(QString(thema).remove(QLatin1Char('\'')));
}

bool KontrastfarbenDerPlattform() { return false; } // GTK's are a theme's, not measured here: the program's own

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
