// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// The browser. Qt's wasm platform draws into a canvas and gives the page no
// accessibility at all; the page (packaging/web/kalkulon-seite.js) keeps,
// over the canvas, an element that holds the keyboard focus and shows what
// the desktop's accessibility layer says of the focused control, where it
// is, and a live region for the announcements. This file feeds both and
// passes on what an on-screen keyboard types into that element.
#include "Plattform.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <utility>

namespace {

// The page's functions, where the page has them (a page of one's own that
// embeds the program need not).
EM_JS(void, SeiteSage, (const char* text), {
    if (globalThis.KalkulonSeite) globalThis.KalkulonSeite.sage(UTF8ToString(text));
});
EM_JS(void, SeiteFokus, (const char* rolle, const char* name, const char* wert, const char* beschreibung, int an,
                        int nurLesen, int x, int y, int breite, int hoehe, int neu), {
    if (globalThis.KalkulonSeite)
        globalThis.KalkulonSeite.fokus(UTF8ToString(rolle), UTF8ToString(name), UTF8ToString(wert),
                                       UTF8ToString(beschreibung), an !== 0, nurLesen !== 0, x, y, breite, hoehe,
                                       neu !== 0);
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
    case QAccessible::PopupMenu: return "menu";
    case QAccessible::MenuItem: return "menuitem";
    default: return "group";
    }
}

struct TFokus {
    QAccessible::Id control = 0; // which control (or tab) it is
    std::string rolle, name, wert, beschreibung;
    bool an = false, nurLesen = false;
    QRect ort; // on the screen, which in the browser is the canvas
    bool operator==(const TFokus&) const = default;
};

TFokus Beschreibe(QWidget* widget)
{
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(widget);
    if (!zugang) return {};
    // A tab bar has the focus as a whole; a screen reader hears its current tab.
    if (QAccessibleInterface* kind = zugang->focusChild()) zugang = kind;
    // So has an open menu, whose accessible focus Qt leaves on the menu: its
    // active entry is what the screen shows chosen.
    if (auto* menue = qobject_cast<QMenu*>(widget); menue && menue->activeAction())
        if (QAccessibleInterface* eintrag = zugang->child(int(menue->actions().indexOf(menue->activeAction()))))
            zugang = eintrag;
    const QAccessible::State zustand = zugang->state();
    QString wert = zugang->text(QAccessible::Value);
    if (QAccessibleTextInterface* text = zugang->textInterface()) wert = text->text(0, text->characterCount());
    return {QAccessible::uniqueId(zugang), Rolle(zugang->role()), zugang->text(QAccessible::Name).toStdString(), wert.toStdString(),
            zugang->text(QAccessible::Description).toStdString(),
            // A tab is "focused" when it is the current one.
            bool(zustand.checked || zustand.selected || (zugang->role() == QAccessible::PageTab && zustand.focused)),
            bool(zustand.readOnly), zugang->rect()};
}

TFokus gezeigt;

// The focused control as the page shows it, renewed whenever something
// might have changed it; the page is told only of real changes (or, with
// `auchGleiches`, where its field holds typed text), so a screen reader
// says nothing twice.
void Spiegele(bool auchGleiches = false)
{
    // An open menu (an edit field's own) has the keys, not the field.
    QWidget* widget = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    if (!widget) return;
    const TFokus jetzt = Beschreibe(widget);
    if (jetzt == gezeigt && !auchGleiches) return;
    const bool neu = jetzt.control != gezeigt.control;
    gezeigt = jetzt;
    SeiteFokus(jetzt.rolle.c_str(), jetzt.name.c_str(), jetzt.wert.c_str(), jetzt.beschreibung.c_str(), jetzt.an,
               jetzt.nurLesen, jetzt.ort.x(), jetzt.ort.y(), jetzt.ort.width(), jetzt.ort.height(), neu);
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
    Spiegele(true); // the page's field holds what was typed there: show the control's own text again
}

// An on-screen keyboard's backspace, which comes as an edit of the page's
// field, not as a key.
void LoescheZurueck()
{
    if (QWidget* widget = QApplication::focusWidget()) {
        QKeyEvent drueck(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &drueck);
    }
    Spiegele(true);
}

// Qt tells the accessibility layer of changes only while a screen reader
// listens, which here none does: after every key, click, tap and timer (the
// countdown's tick among them) the focused control is looked at anew. The
// look comes as a queued call, not a timer, so it starts no further look.
class TNachEingabe : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        switch (ereignis->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
        case QEvent::Timer:
            SpiegeleBald();
            break;
        default:
            break;
        }
        return QObject::eventFilter(objekt, ereignis);
    }
};

} // namespace

EMSCRIPTEN_BINDINGS(kalkulon_seite)
{
    emscripten::function("kalkulonTippe", &Tippe);
    emscripten::function("kalkulonLoescheZurueck", &LoescheZurueck);
}

double TextgroesseDesDesktops() { return 1.0; } // the browser's zoom enlarges the whole canvas
bool HoherKontrastDesDesktops() { return false; } // forced colours do not reach the canvas yet
bool KontrastfarbenDerPlattform() { return false; }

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
            if (QFontDatabase::addApplicationFont(QStringLiteral(":/schriften/LiberationSans-%1.ttf").arg(QLatin1String(schnitt))) < 0)
                qWarning("Kalkulon: the font Liberation Sans %s is missing; Qt's own font stands in", schnitt);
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
    // At once, as well: a tap that focuses a field must move the page's
    // focus while the browser still handles the tap, or a phone opens no
    // keyboard. Qt delivers touch synchronously; when it runs queued calls
    // is its own affair.
    QObject::connect(qApp, &QApplication::focusChanged, &form, [] {
        Spiegele();
        SpiegeleBald();
    });
    qApp->installEventFilter(new TNachEingabe(&form));
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &form, [] { SeiteBeendet(); });
    SpiegeleBald();
}

void SageDerUmgebung(const QString& text) { SeiteSage(text.toUtf8().constData()); }

void WarteAufMeldung(QMessageBox& box) { box.show(); } // modal: the form takes no input meanwhile

void NachDemErstenBild(std::function<void()> dann)
{
    // The expose only asked for the frame: Qt draws it in the animation
    // frame it requested, before this one's callback. A timer set there
    // fires after the browser has painted that frame.
    auto* warten = new std::function<void()>(std::move(dann));
    emscripten_request_animation_frame(
        [](double, void* daten) -> EM_BOOL {
            const std::unique_ptr<std::function<void()>> dann(static_cast<std::function<void()>*>(daten));
            QTimer::singleShot(0, qApp, std::move(*dann));
            return EM_FALSE;
        },
        warten);
}
