// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// The browser. Qt's wasm platform draws into a canvas and gives the page no
// accessibility at all; the page (packaging/web/kalkulon-seite.js) keeps,
// inside the canvas, an element that holds the keyboard focus and shows what
// the desktop's accessibility layer says of the focused control, and a live
// region for the announcements. This file feeds both and passes on what an
// on-screen keyboard types into that element.
#include "Plattform.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <string>

namespace {

// The page's functions, where the page has them (a page of one's own that
// embeds the program need not).
EM_JS(void, SeiteSage, (const char* text), {
    if (globalThis.KalkulonSeite) globalThis.KalkulonSeite.sage(UTF8ToString(text));
});
EM_JS(void, SeiteFokus, (const char* rolle, const char* name, const char* wert, const char* beschreibung, int an, int nurLesen), {
    if (globalThis.KalkulonSeite)
        globalThis.KalkulonSeite.fokus(UTF8ToString(rolle), UTF8ToString(name), UTF8ToString(wert),
                                       UTF8ToString(beschreibung), an !== 0, nurLesen !== 0);
});
EM_JS(void, SeiteBeendet, (), {
    if (globalThis.KalkulonSeite) globalThis.KalkulonSeite.beendet();
});

// The ARIA role that stands for a control's accessible role; what the page
// shows as a text field is a real one, so an on-screen keyboard opens there.
const char* Rolle(QAccessible::Role rolle)
{
    switch (rolle) {
    case QAccessible::EditableText: return "textbox";
    case QAccessible::PushButton: return "button";
    case QAccessible::RadioButton: return "radio";
    case QAccessible::CheckBox: return "checkbox";
    case QAccessible::PageTab: return "tab";
    default: return "group";
    }
}

struct TFokus {
    std::string rolle, name, wert, beschreibung;
    bool an = false, nurLesen = false;
    bool operator==(const TFokus&) const = default;
};

TFokus Beschreibe(QWidget* widget)
{
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(widget);
    if (!zugang) return {};
    // A tab bar has the focus as a whole; a screen reader hears its current tab.
    if (QAccessibleInterface* kind = zugang->focusChild()) zugang = kind;
    const QAccessible::State zustand = zugang->state();
    QString wert = zugang->text(QAccessible::Value);
    if (QAccessibleTextInterface* text = zugang->textInterface()) wert = text->text(0, text->characterCount());
    return {Rolle(zugang->role()), zugang->text(QAccessible::Name).toStdString(), wert.toStdString(),
            zugang->text(QAccessible::Description).toStdString(),
            bool(zustand.checked || zustand.selected), bool(zustand.readOnly)};
}

TFokus gezeigt;

// The focused control as the page shows it, renewed whenever something
// might have changed it; the page is told only of real changes, so a screen
// reader says nothing twice.
void Spiegele()
{
    QWidget* widget = QApplication::focusWidget();
    if (!widget) return;
    const TFokus jetzt = Beschreibe(widget);
    if (jetzt == gezeigt) return;
    gezeigt = jetzt;
    SeiteFokus(jetzt.rolle.c_str(), jetzt.name.c_str(), jetzt.wert.c_str(), jetzt.beschreibung.c_str(), jetzt.an,
               jetzt.nurLesen);
}

// Once, after what is being done now: a handler changes many things.
void SpiegeleBald()
{
    static bool vorgemerkt = false;
    if (vorgemerkt) return;
    vorgemerkt = true;
    QTimer::singleShot(0, [] {
        vorgemerkt = false;
        Spiegele();
    });
}

// Text from an on-screen keyboard (or anything that inserts text into the
// page's field), typed into the focused control as keys would type it.
void Tippe(const std::string& utf8)
{
    QWidget* widget = QApplication::focusWidget();
    if (!widget) return;
    const QPointer<QWidget> ziel(widget);
    for (const QChar zeichen : QString::fromStdString(utf8)) {
        if (!ziel) break;
        QKeyEvent drueck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
        QCoreApplication::sendEvent(ziel, &drueck);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
        if (ziel) QCoreApplication::sendEvent(ziel, &los);
    }
    gezeigt = {}; // the page's field holds what was typed there: show the control's own text again
    Spiegele();
}

// An on-screen keyboard's backspace, which comes as an edit of the page's
// field, not as a key.
void LoescheZurueck()
{
    if (QWidget* widget = QApplication::focusWidget()) {
        QKeyEvent drueck(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &drueck);
    }
    gezeigt = {};
    Spiegele();
}

} // namespace

EMSCRIPTEN_BINDINGS(kalkulon_seite)
{
    emscripten::function("kalkulonTippe", &Tippe);
    emscripten::function("kalkulonLoescheZurueck", &LoescheZurueck);
}

void RichtePlattformEin()
{
    // Qt's own input context for touch devices focuses a hidden field of its
    // own, away from the page's; the page's field serves the on-screen
    // keyboard instead (see above). An input method that does not exist
    // leaves the platform without one.
    qputenv("QT_IM_MODULE", "keine");
}

void ErsetzeSchriftfamilie()
{
    // The fonts of the Linux program, built in: the browser offers Qt none.
    static const bool geladen = [] {
        for (const char* schnitt : {"Regular", "Bold", "Italic"})
            QFontDatabase::addApplicationFont(QStringLiteral(":/schriften/LiberationSans-%1.ttf").arg(QLatin1String(schnitt)));
        return true;
    }();
    Q_UNUSED(geladen);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QString QtTexteOrdner() { return QStringLiteral(":/uebersetzungen"); } // built into the program

QString FehlendeAnzeige()
{
    return QStringLiteral("Kalkulon: Kein Fenster möglich, die Seite bietet keine Zeichenfläche. "
                          "Bitte die Seite neu laden.");
}

void VerbindeMitDerUmgebung(QWidget& form)
{
    QObject::connect(qApp, &QApplication::focusChanged, &form, [] { SpiegeleBald(); });
    // Names, values and states change without a change of focus: Qt tells
    // the accessibility layer, and there is no other listener here.
    QAccessible::installUpdateHandler([](QAccessibleEvent*) { SpiegeleBald(); });
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &form, [] { SeiteBeendet(); });
    SpiegeleBald();
}

void SageDerUmgebung(const QString& text) { SeiteSage(text.toUtf8().constData()); }

void WarteAufMeldung(QMessageBox& box) { box.show(); } // modal: the form takes no input meanwhile
