// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// The form's handlers, the ones the drill's and the solids' pages name, and
// what they share: the program's state, the one way into every handler
// (Allein) and the message box. How the window is built is in
// UKalkulonAufbau.cpp.
#include "UKalkulonOberflaeche.h"

#include "Ansage.h"
#include "Dialogs.h"
#include "Plattform.h"
#include "SysUtils.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QVersionNumber>

#include <utility>

TKalkulon* Kalkulon = nullptr;
TRechnen Rechnen;
TQuader Quader;
TPyramide Pyramide;
TKegel Kegel;
TZylinder Zylinder;
std::int32_t Restzeit = RestzeitAmAnfang;
bool Laeuft = false;

void SetzeZustandZurueck()
{
    Rechnen = TRechnen{};
    Quader = TQuader{};
    Pyramide = TPyramide{};
    Kegel = TKegel{};
    Zylinder = TZylinder{};
    Restzeit = RestzeitAmAnfang;
    Laeuft = false;
}

namespace {

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

// (value × 1000, rounded) / 1000, shown with the locale's separator.
void ZeigeDreiStellen(QLineEdit* feld, Extended wert)
{
    const Extended gerundet = static_cast<Extended>(Round(wert * 1000)) / 1000;
    feld->setText(QString::fromStdString(FloatToStr(gerundet)));
}

QPointer<QMessageBox> offeneMeldung;

} // namespace

bool MeldungOffen() { return offeneMeldung && offeneMeldung->isVisible(); }

void ZeigeMeldungsfenster(const std::string& text)
{
    const QPointer<QWidget> fenster = QApplication::activeWindow();
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Kalkulon"), QString::fromStdString(text),
                                QMessageBox::Ok, fenster);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // A screen reader says the text with the box as it appears. Qt 6.4 gives
    // it the label's text with the box, and Orca 43 says it once. Qt 6.8
    // gives it a moment after Orca 48 has spoken; Orca 48 says the box's
    // description instead of its labels, so there the text is that too
    // (with Qt 6.4 Orca 43 would say it twice).
    if (QLibraryInfo::version() >= QVersionNumber(6, 5)) box->setAccessibleDescription(box->text());
    // The window the box came from is active again, its focus where it was,
    // also on a desktop without a window manager to hand it back.
    QObject::connect(box, &QDialog::finished, box, [fenster] {
        if (fenster) fenster->activateWindow();
    });
    offeneMeldung = box;
    SageDerUmgebung(box->text());
    WarteAufMeldung(*box);
}

void TKalkulon::closeEvent(QCloseEvent* event)
{
    // Refused while a handler's message box waits for its OK.
    if (Beschaeftigt())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void TKalkulon::Allein(const std::function<void()>& arbeit)
{
    if (Beschaeftigt()) return;
    const QScopedValueRollback laeuft(FHandlerLaeuft, true);
    BaueAlleSeiten(); // a handler may reach any page's controls
    arbeit();
}

bool TKalkulon::Beschaeftigt() const { return FHandlerLaeuft || MeldungOffen(); }

void TKalkulon::FormCreate()
{
    Rechnen.Init(&FEdit1, &FEdit2, &FEdit3, &FLabel1, &FLabel6, &FLabel7, &FLabel8, &FMemo1);
}

void TKalkulon::Button2Click()
{
    // Not through Allein: the close it starts must not find itself at work.
    if (!Beschaeftigt()) close();
}

// ---- The timed drill ----

void TKalkulon::RestzeitZuruecksetzen()
{
    // Each checked button in turn, the later overwriting the earlier.
    for (const TSchwierigkeit& schwierigkeit : FSchwierigkeiten)
        if (schwierigkeit.knopf->isChecked()) Restzeit = schwierigkeit.sekunden;
}

QString TKalkulon::LetzteZeile() const { return ui->Memo1->document()->lastBlock().text(); }

void TKalkulon::SageAn(const QString& zeile)
{
    const QString aufgabe = ui->Edit1->text().isEmpty()
        ? QString()
        : GesprocheneAufgabe(ui->Edit1->text(), ui->Label1->text(), ui->Edit2->text());
    ZeigeStand();
    ui->Edit3->setAccessibleName(aufgabe.isEmpty() ? QStringLiteral("Antwort") : aufgabe);
    if (!zeile.isEmpty()) SageImDrill(Saetze({GesprocheneZeile(zeile), aufgabe}));
}

// A pupil on another page, or in another window, hears nothing of the drill.
void TKalkulon::SageImDrill(const QString& text)
{
    if (ui->TabbedNotebook1->currentWidget() == ui->Edit3->parentWidget() && isActiveWindow()) Sage(text);
}

// The notification a screen reader speaks as it appears (Ansage.h); it has
// no size, so the screen shows only what it speaks of.
void TKalkulon::Sage(const QString& text)
{
    FAnsage->hide();
    FAnsage->setText(text);
    FAnsage->show();
    SageDerUmgebung(text);
}

QStringList TKalkulon::Punktestand() const
{
    QStringList stand;
    for (const auto& [beschriftung, wert] : {std::pair{ui->Label3, ui->Label6}, {ui->Label4, ui->Label7},
                                            {ui->Label5, ui->Label8}})
        if (!wert->text().isEmpty()) stand << beschriftung->text() + ' ' + wert->text();
    return stand;
}

void TKalkulon::ZeigeStand()
{
    QStringList stand;
    // The seconds the question has from now on, as they are: after a reset
    // (an answer, a timeout, a difficulty) Label14 keeps its old number until
    // the next tick.
    if (Laeuft && !ui->Edit1->text().isEmpty())
        stand << QStringLiteral("Zeit für die Aufgabe: %1 Sekunden").arg(Restzeit);
    const QString beschreibung = Saetze(stand + Punktestand());
    if (ui->Edit3->accessibleDescription() != beschreibung) ui->Edit3->setAccessibleDescription(beschreibung);
}

void TKalkulon::SageStandAn()
{
    Allein([this] {
        if (ui->TabbedNotebook1->currentWidget() != ui->TabPage1) return;
        // The seconds as they are, also in the moment after a reset, when
        // Label14 still shows the old question's.
        const QString zeit = !Laeuft         ? QStringLiteral("Die Zeit läuft nicht")
                             : Restzeit == 1 ? QStringLiteral("Noch 1 Sekunde")
                                             : QStringLiteral("Noch %1 Sekunden").arg(Restzeit);
        Sage(Saetze(QStringList{zeit} + Punktestand()));
    });
}

void TKalkulon::Button1Click()
{
    Allein([this] {
        Rechnen.Init(&FEdit1, &FEdit2, &FEdit3, &FLabel1, &FLabel6, &FLabel7, &FLabel8, &FMemo1);
        Rechnen.NeueAufgabe();
        ui->Memo1->clear();
        Laeuft = true;
        SageAn({}); // names and describes the field before it takes the focus
        ui->Edit3->setFocus();
    });
}

void TKalkulon::Button11Click()
{
    Allein([this] {
        Laeuft = false;
        SetCaption(ui->Label14, QString());
        ui->Edit1->clear();
        ui->Edit2->clear();
        ui->Edit3->clear();
        ui->Memo1->clear();
        SetCaption(ui->Label6, QString());
        SetCaption(ui->Label7, QString());
        SetCaption(ui->Label8, QString());
        SageAn({});
    });
}

void TKalkulon::Edit3KeyPress(char key)
{
    if (key != '\r') return;
    Allein([this] {
        const std::int32_t gesamt = Rechnen.Gesamt;
        Rechnen.Auswerten(); // counts and logs, or undoes its count for a rejected text
        const QString zeile = Rechnen.Gesamt != gesamt ? LetzteZeile() : QString();
        Rechnen.NeueAufgabe();
        RestzeitZuruecksetzen();
        SageAn(zeile);
    });
}

std::vector<TKalkulon::TSchwierigkeit> TKalkulon::Schwierigkeiten() const
{
    return {{ui->RadioButton1, SchwierigkeitsSekunden[0], &TKalkulon::RadioButton1Click},
            {ui->RadioButton2, SchwierigkeitsSekunden[1], &TKalkulon::RadioButton2Click},
            {ui->RadioButton3, SchwierigkeitsSekunden[2], &TKalkulon::RadioButton3Click}};
}

void TKalkulon::WaehleSchwierigkeit(std::size_t index)
{
    Allein([this, index] {
        Restzeit = FSchwierigkeiten[index].sekunden;
        ZeigeStand();
    });
}

void TKalkulon::RadioButton1Click() { WaehleSchwierigkeit(0); }
void TKalkulon::RadioButton2Click() { WaehleSchwierigkeit(1); }
void TKalkulon::RadioButton3Click() { WaehleSchwierigkeit(2); }

void TKalkulon::Timer1Timer()
{
    // A tick due while a handler's box is open is dropped.
    Allein([this] {
        if (!Laeuft) return;
        if (Restzeit > 0) {
            Restzeit = Restzeit - 1;
            SetCaption(ui->Label14, QString::number(Restzeit));
            // Once per question, as its last five seconds begin: the screen
            // shows the countdown, which a screen reader does not follow.
            if (Restzeit == 5) SageImDrill(QStringLiteral("Noch 5 Sekunden."));
            return;
        }
        const std::int32_t g = Rechnen.Gesamt;
        if (!ui->Edit3->text().isEmpty()) Rechnen.Auswerten();
        if (Rechnen.Gesamt == g) {
            FMemo1.Add("Rechnung " + IntToStr(g + 1) + ": Zeit aus !!!");
            SetCaption(ui->Label6, QString::fromStdString(IntToStr(g + 1)));
            Rechnen.Gesamt = g + 1;
        }
        const QString zeile = LetzteZeile(); // a timeout always logs one line
        Rechnen.NeueAufgabe();
        RestzeitZuruecksetzen();
        SageAn(zeile);
    });
}

// ---- The solid pages ----

std::vector<TKalkulon::TKoerperSeite> TKalkulon::KoerperSeiten() const
{
    return {
        {{{ui->Edit4, &Quader.l}, {ui->Edit5, &Quader.b}, {ui->Edit6, &Quader.h}},
         {{ui->Edit7, [] { return Quader.Volumen(); }},
          {ui->Edit8, [] { return Quader.Oberflaeche(); }},
          {ui->Edit9, [] { return Quader.Raumdiagonale(); }}},
         ui->Button3, &TKalkulon::Button3Click, ui->Button7, &TKalkulon::Button7Click},
        {{{ui->Edit10, &Pyramide.l}, {ui->Edit11, &Pyramide.b}, {ui->Edit12, &Pyramide.h}},
         {{ui->Edit13, [] { return Pyramide.Volumen(); }}, {ui->Edit14, [] { return Pyramide.Oberflaeche(); }}},
         ui->Button4, &TKalkulon::Button4Click, ui->Button8, &TKalkulon::Button8Click},
        {{{ui->Edit15, &Kegel.r}, {ui->Edit16, &Kegel.h}},
         {{ui->Edit18, [] { return Kegel.Volumen(); }}, {ui->Edit19, [] { return Kegel.Oberflaeche(); }}},
         ui->Button5, &TKalkulon::Button5Click, ui->Button9, &TKalkulon::Button9Click},
        {{{ui->Edit20, &Zylinder.r}, {ui->Edit21, &Zylinder.h}},
         {{ui->Edit23, [] { return Zylinder.Volumen(); }}, {ui->Edit24, [] { return Zylinder.Oberflaeche(); }}},
         ui->Button6, &TKalkulon::Button6Click, ui->Button10, &TKalkulon::Button10Click},
    };
}

// Each input is stored as soon as it is converted, each result shown as soon
// as it is computed: after a failure, what was done before it stays. After
// the box for a text that could not be read, the focus is in that field, so
// a pupil need not hunt for it; a failure of the computation itself (a value
// beyond the range) has no field to point at, and the focus stays.
void TKalkulon::Berechne(std::size_t index)
{
    Allein([this, index] {
        const TKoerperSeite& seite = FKoerperSeiten[index];
        QLineEdit* unlesbar = nullptr;
        try {
            for (const auto& eingabe : seite.eingaben) {
                unlesbar = eingabe.feld;
                *eingabe.wert = StrToFloat(Text(eingabe.feld));
            }
            unlesbar = nullptr;
            QStringList ansage;
            for (const auto& ergebnis : seite.ergebnisse) {
                ZeigeDreiStellen(ergebnis.feld, ergebnis.rechne());
                ansage << ergebnis.feld->accessibleName() + ' ' + ergebnis.feld->text();
            }
            Sage(Saetze(ansage));
        } catch (...) {
            ShowMessage(FalscheEingabe);
            // Where the box still waits (the browser's), the field takes the
            // focus as the window gets it back.
            if (unlesbar) unlesbar->setFocus(Qt::OtherFocusReason);
        }
    });
}

// "Neu": the focus into the first input, then inputs cleared, then results.
// The focus moves first: a screen reader that hears of a cleared field which
// already has the focus when it looks takes it for the focus without a word.
void TKalkulon::Leere(std::size_t index)
{
    Allein([this, index] {
        const TKoerperSeite& seite = FKoerperSeiten[index];
        seite.eingaben.front().feld->setFocus();
        for (const auto& eingabe : seite.eingaben) eingabe.feld->clear();
        for (const auto& ergebnis : seite.ergebnisse) ergebnis.feld->clear();
    });
}

void TKalkulon::Button3Click() { Berechne(QuaderSeite); }
void TKalkulon::Button4Click() { Berechne(PyramideSeite); }
void TKalkulon::Button5Click() { Berechne(KegelSeite); }
void TKalkulon::Button6Click() { Berechne(ZylinderSeite); }
void TKalkulon::Button7Click() { Leere(QuaderSeite); }
void TKalkulon::Button8Click() { Leere(PyramideSeite); }
void TKalkulon::Button9Click() { Leere(KegelSeite); }
void TKalkulon::Button10Click() { Leere(ZylinderSeite); }
