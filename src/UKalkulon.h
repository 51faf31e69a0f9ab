// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// UKalkulon: the main window and its handlers.
//
// TKalkulon is the form built from resources/UKalkulon.ui, the window, and
// one description per page (resources/Seite<title>.ui). The constructor
// builds the window and the page shown at start. The other pages are built
// once the first frame is on the screen, or as soon as one is shown or a
// handler runs before that; each page's handlers are wired as it is built.
// Once every page is, FormCreate binds the drill record Rechnen to the drill
// page's controls through small adapters (QtControls.h). The building is in
// UKalkulonAufbau.cpp, the handlers in UKalkulon.cpp, the program's set-up
// before the window (style, palette, Qt's German texts) with the start-up
// in Programm.cpp.
//
//   "Start", "Stop", the difficulty buttons, Enter in Edit3, Timer1's tick
//       -> Rechnen (URechnen) and the drill state Restzeit / Laeuft
//   "Berechnung" on a solid page -> Quader, Pyramide, Kegel, Zylinder (U<Solid>)
//       -> StrToFloat, Round and FloatToStr (SysUtils)
//   "Neu" clears its page; "Beenden" closes the window and ends the program.
//   The solid pages are one table (TKoerperSeite): inputs with the record
//   values they go into, results with the formulas, the two buttons; the
//   difficulties another (TSchwierigkeit, SchwierigkeitsSekunden).
//   What a screen reader hears of the drill and the results: Ansage.h.
//
// The numbered controls, page by page:
//   Rechentrainer  question Edit1 Label1 (sign) Edit2, answer Edit3, log Memo1,
//                  score Label6 (Gesamt) Label7 (Richtig) Label8 (Falsch),
//                  seconds left Label14, difficulty RadioButton1-3 (Leicht,
//                  Mittel, Schwer), Button1 "Start", Button11 "Stop"
//   Quader         inputs Edit4-6 (l, b, h), results Edit7-9 (V, O, e),
//                  Button3 "Berechnung", Button7 "Neu", sketch Image1
//   Pyramide       inputs Edit10-12 (l, b, h), results Edit13-14 (V, O),
//                  Button4, Button8, Image2
//   Kegel          inputs Edit15-16 (r, h), results Edit18-19 (V, O),
//                  Button5, Button9, Image3
//   Zylinder       inputs Edit20-21 (r, h), results Edit23-24 (V, O),
//                  Button6, Button10, Image4
//   Panel1         Button2 "Beenden", Label35 (credit line with the version)
//
// All program state lives in static storage below, alive from start to end.
// A handler that starts work catches every failure in one place and shows
// "Falsche Eingabe" (Dialogs.h). Every handler runs through Allein: while one
// runs, and so while its modal message box is open, any other (a tick, or a
// button an assistive tool presses under the box) returns at once, and the
// window refuses to close.
#pragma once

#include "QtControls.h"
#include "UKegel.h"
#include "UPyramide.h"
#include "UQuader.h"
#include "URechnen.h"
#include "UZylinder.h"

#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScreen;

class TKalkulon : public QWidget {
    Q_OBJECT

public:
    explicit TKalkulon(QWidget* parent = nullptr);
    ~TKalkulon() override;

    void FormCreate();
    void Button2Click();   // "Beenden"

    // The drill page.
    void Button1Click();   // "Start"
    void Button11Click();  // "Stop"
    void Edit3KeyPress(char key);
    void RadioButton1Click();  // "Leicht" became checked
    void RadioButton2Click();  // "Mittel" became checked
    void RadioButton3Click();  // "Schwer" became checked
    void Timer1Timer();

    // The solid pages.
    void Button3Click();   // Quader: "Berechnung"
    void Button4Click();   // Pyramide: "Berechnung"
    void Button5Click();   // Kegel: "Berechnung"
    void Button6Click();   // Zylinder: "Berechnung"
    void Button7Click();   // Quader: "Neu"
    void Button8Click();   // Pyramide: "Neu"
    void Button9Click();   // Kegel: "Neu"
    void Button10Click();  // Zylinder: "Neu"

    QTimer* const Timer1;
    // Says a text to screen readers as a notification (Ansage.h); no control
    // of the form description.
    QLabel* const FAnsage;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;

private:
    // The designed size is the window's minimum where its screen holds it;
    // renewed when the window moves to another screen or that screen's free
    // area changes (a panel, a new scale).
    void PasseMindestmassAn();
    void FolgeDemBildschirm(QScreen* bildschirm);
    struct TOberflaeche; // the window's and every page's controls
    static std::unique_ptr<TOberflaeche> BaueOberflaeche(QWidget* form);
    void ConnectHandlers();
    // The first frame shows one page: building the others before it would
    // only delay it. A page is built with its labels sized to their text,
    // which needs their fonts loaded, and its handlers wired.
    void BaueSeite(QWidget* seite); // unless it is built
    void BaueAlleSeiten();
    void ConnectSeite(QWidget* seite);
    static void MissAus(QWidget* bereich); // sizes the labels in it
    void RestzeitZuruecksetzen();
    // Runs `arbeit` unless another handler is still at work, as it is while
    // its "Falsche Eingabe" box waits: assistive tools can press buttons
    // under a modal box, and no handler may run on top of another.
    void Allein(const std::function<void()>& arbeit);
    // A handler is at work, or the box it opened still waits for its OK.
    bool Beschaeftigt() const;
    // Names the answer field after the question on screen; with `zeile`, the
    // log line just written, says that line and the question (Ansage.h).
    void SageAn(const QString& zeile);
    void SageImDrill(const QString& text); // while the drill page is in view
    void Sage(const QString& text);
    // The answer field's description, which "where am I" reads: the seconds
    // the question on the screen has from the moment it came, and the score
    // as the screen shows it. Set when either changes, never on a tick: a
    // screen reader speaks every change of the focused field's description
    // (Orca 48 does), and it keeps the description it was told last.
    void ZeigeStand();
    QStringList Punktestand() const; // "Gesamt: 4", "Richtig: 3 = 75%", … as the screen shows it
    // StandTaste on the drill page: the seconds left and the score, said
    // once as a notification. Nothing says the countdown by itself: a pupil
    // who cannot see it asks for it.
    void SageStandAn();
    QString LetzteZeile() const; // of the log
    void TabZurSchwierigkeit();

    // One solid page: its inputs in the order they are converted, each with
    // the value of the page's record it is stored in; its results in the
    // order they are computed; its two buttons and their handlers.
    struct TKoerperSeite {
        struct TEingabe {
            QLineEdit* feld;
            Extended* wert;
        };
        struct TErgebnis {
            QLineEdit* feld;
            Extended (*rechne)();
        };
        std::vector<TEingabe> eingaben;
        std::vector<TErgebnis> ergebnisse;
        QPushButton* berechnung;
        void (TKalkulon::*berechnungClick)();
        QPushButton* neu;
        void (TKalkulon::*neuClick)();
    };
    enum { QuaderSeite, PyramideSeite, KegelSeite, ZylinderSeite };

    // One difficulty: its button, its seconds, its click handler.
    struct TSchwierigkeit {
        QRadioButton* knopf;
        std::int32_t sekunden;
        void (TKalkulon::*click)();
    };
    std::vector<TSchwierigkeit> Schwierigkeiten() const;
    void WaehleSchwierigkeit(std::size_t index); // of FSchwierigkeiten
    std::vector<TKoerperSeite> KoerperSeiten() const;
    void Berechne(std::size_t index); // of FKoerperSeiten
    void Leere(std::size_t index);

    std::unique_ptr<TOberflaeche> ui;
    TEditControl FEdit1, FEdit2, FEdit3;
    TLabelControl FLabel1, FLabel6, FLabel7, FLabel8;
    TMemoControl FMemo1;
    bool FHandlerLaeuft = false;             // a handler is running, for its whole extent
    bool FSeiteWeicht = false;               // the page with the focus is hiding for another
    bool FPlatzGeprueft = false;             // the window's place was fitted to its screen
    QMetaObject::Connection FBildschirmFrei; // to the free area of the window's screen
    QRadioButton* FSchwierigkeit = nullptr;  // the difficulty checked by the pupil
    QList<QWidget*> FUngebaut;               // pages whose controls are not built yet
    std::vector<TKoerperSeite> FKoerperSeiten;   // in the order of the pages, as far as built
    std::vector<TSchwierigkeit> FSchwierigkeiten; // "Leicht", "Mittel", "Schwer", once built
};

// Shows `text` in a modal box with an OK button; the program's message
// handler. On the desktop it returns when the box is closed; in the browser
// at once, and the form counts as busy until the box is closed
// (WarteAufMeldung, Plattform.h).
void ZeigeMeldungsfenster(const std::string& text);

// The box ZeigeMeldungsfenster opened, while it is open.
bool MeldungOffen();

// What the program sets up before its window: the decimal separator from the
// user's locale, the modal box for "Falsche Eingabe", the style with its
// light palette and Qt's German texts (Programm.cpp, with the start-up).
void RichteProgrammEin();

// The window's designed client area, and its outer size with the frame
// (696 × 544 at 249,111).
inline constexpr QSize GroesseEntworfen{688, 517};
inline constexpr QSize AussenmassEntworfen{696, 544};

// The window's minimum size on a screen whose free area is `frei`, for a
// frame that adds `rahmen` to the client area: the designed size where the
// screen holds it with its frame, else none (the form scrolls).
QSize Mindestmass(const QRect& frei, const QSize& rahmen);

// Where a window `fenster` (outer bounds) goes on a screen whose free area
// is `frei`: where it lies wholly within, where it is; otherwise moved just
// enough to lie within; where the screen is smaller than the window, at the
// free area's top-left corner. It is never made smaller.
QPoint PlatzAufDemBildschirm(QRect fenster, const QRect& frei);

// Reads the font sizes of a form description as pixels: the description gives
// points at 96 dpi (8 pt is 11 px), and the pixel sizes are what binds.
void SchriftgroessenInPixeln(QWidget* form);

extern TKalkulon* Kalkulon;
extern TRechnen Rechnen;
extern TQuader Quader;
extern TPyramide Pyramide;
extern TKegel Kegel;
extern TZylinder Zylinder;
extern std::int32_t Restzeit; // seconds left for the question on screen
extern bool Laeuft;           // the drill is running: the countdown moves

// Seconds per question of "Leicht", "Mittel" and "Schwer" (RadioButton1 to
// RadioButton3), in the order the countdown's reset checks them.
inline constexpr std::array<std::int32_t, 3> SchwierigkeitsSekunden{20, 15, 10};

// The key that says the seconds left and the score on the drill page: it
// types nothing, and no screen reader, desktop or browser takes it.
inline constexpr Qt::Key StandTaste = Qt::Key_F8;

// Restzeit at program start, before any difficulty was chosen: that of
// "Mittel", checked in the form description.
inline constexpr std::int32_t RestzeitAmAnfang = SchwierigkeitsSekunden[1];

// Puts Rechnen, the four solids, Restzeit and Laeuft back to their values at
// program start, as a fresh process would have them.
void SetzeZustandZurueck();
