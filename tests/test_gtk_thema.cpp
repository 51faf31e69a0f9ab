// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// GNOME's look reaches Qt programs through the GTK platform theme. Run in a
// real X window under Xvfb with that theme and a dark GTK theme
// (QT_QPA_PLATFORMTHEME=gtk3, GTK_THEME=Adwaita:dark, set by CTest): the
// window keeps its light look at start and when the desktop switches theme
// while the program runs.
#include "Aussehen.h"
#include "FormFixture.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

#include <dlfcn.h>

namespace {

// Switches the desktop's GTK theme in this process, as GNOME's settings
// daemon would: GTK notifies the platform theme, which tells Qt. GTK is
// already loaded by the platform theme; it is looked up, not linked.
bool SchalteGtkThemaUm()
{
    void* gtk = dlopen("libgtk-3.so.0", RTLD_LAZY | RTLD_NOLOAD);
    void* gobject = dlopen("libgobject-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!gtk || !gobject) return false;
    using TEinstellungen = void* (*)();
    using TSetze = void (*)(void*, const char*, ...);
    const auto einstellungen = reinterpret_cast<TEinstellungen>(dlsym(gtk, "gtk_settings_get_default"));
    const auto setze = reinterpret_cast<TSetze>(dlsym(gobject, "g_object_set"));
    if (!einstellungen || !setze) return false;
    setze(einstellungen(), "gtk-theme-name", "Adwaita", "gtk-application-prefer-dark-theme", 1, nullptr);
    return true;
}

struct TThemaWechsel : QObject {
    int anzahl = 0;
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::ThemeChange) ++anzahl;
        return false;
    }
};

} // namespace

class GtkThemaTest : public QObject, TFormFixture {
    Q_OBJECT

private slots:
    // The premise: the GTK platform theme is loaded, and its palette is dark.
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        const QPlatformTheme* thema = QGuiApplicationPrivate::platformTheme();
        QVERIFY(thema);
        QVERIFY2(dlopen("libgtk-3.so.0", RTLD_LAZY | RTLD_NOLOAD), "the GTK platform theme did not load GTK");
        const QPalette* desktop = thema->palette();
        QVERIFY(desktop);
        QVERIFY2(desktop->color(QPalette::Window).lightness() < 100,
                 qPrintable(desktop->color(QPalette::Window).name()));
    }
    void init() { Oeffne(); }
    void cleanup() { Schliesse(); }

    void lightLookAtStart() { PruefeHellesAussehen(form.get()); }

    void lightLookAfterTheDesktopSwitchesTheme()
    {
        TThemaWechsel wechsel;
        form->installEventFilter(&wechsel);
        QVERIFY(SchalteGtkThemaUm());
        QTRY_VERIFY(wechsel.anzahl > 0);
        QVERIFY(QGuiApplicationPrivate::platformTheme()->palette()->color(QPalette::Window).lightness() < 100);
        PruefeHellesAussehen(form.get());
    }
};

QTEST_MAIN(GtkThemaTest)
#include "test_gtk_thema.moc"
