// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "UKalkulon.h"

#include "Ansage.h"
#include "Bilddatei.h"
#include "Dialogs.h"
#include "Plattform.h"
#include "SysUtils.h"
#include "Zugang.h"
#include "ui_SeiteKegel.h"
#include "ui_SeitePyramide.h"
#include "ui_SeiteQuader.h"
#include "ui_SeiteRechentrainer.h"
#include "ui_SeiteZylinder.h"
#include "ui_UKalkulon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTranslator>
#include <QVersionNumber>
#include <QWindow>

#include <limits>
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

// The form's font as its description gives it (8 pt, which is 11 px).
QFont FormSchrift()
{
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPixelSize(11);
    return schrift;
}

// Fusion's light palette, written out: Fusion's own follows the desktop's
// appearance, so a dark GTK theme (Adwaita:dark) would turn it dark under
// the score's navy, green and red. Every colour is set, since Qt fills the
// colours a palette leaves open from the desktop's, at start and at every
// theme change.
QPalette HellePalette()
{
    const QColor flaeche(239, 239, 239), dunkel = flaeche.darker(150), mitte = flaeche.darker(130);
    const QColor schatten = dunkel.darker(135), blau(48, 140, 198), grau(190, 190, 190);
    QPalette hell(Qt::black, flaeche, flaeche.lighter(150), dunkel, mitte, Qt::black, Qt::white);
    hell.setBrush(QPalette::Midlight, mitte.lighter(110));
    hell.setBrush(QPalette::Button, flaeche);
    hell.setBrush(QPalette::Shadow, schatten);
    hell.setBrush(QPalette::HighlightedText, Qt::white);
    hell.setBrush(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    for (const auto rolle : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        hell.setBrush(QPalette::Disabled, rolle, grau);
    hell.setBrush(QPalette::Disabled, QPalette::Base, flaeche);
    hell.setBrush(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    hell.setBrush(QPalette::Disabled, QPalette::Shadow, schatten.lighter(150));
    hell.setBrush(QPalette::Active, QPalette::Highlight, blau);
    hell.setBrush(QPalette::Inactive, QPalette::Highlight, blau);
    hell.setBrush(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    for (int gruppe = 0; gruppe < QPalette::NColorGroups; ++gruppe)
        for (int rolle = 0; rolle < QPalette::NColorRoles; ++rolle) {
            const auto g = static_cast<QPalette::ColorGroup>(gruppe);
            const auto r = static_cast<QPalette::ColorRole>(rolle);
            hell.setBrush(g, r, hell.brush(g, r)); // marks the colour as set
        }
    return hell;
}

// The program's icon at the sizes window managers ask for, rendered from its
// SVG when the program was built.
QIcon ProgrammSymbol()
{
    QIcon symbol;
    for (const char* seite : {"16", "32", "64"})
        symbol.addPixmap(QPixmap::fromImage(Bilddatei::Lies(QStringLiteral(":/kalkulon-%1.bild").arg(QLatin1String(seite)))));
    return symbol;
}

} // namespace

void SchriftgroessenInPixeln(QWidget* form)
{
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.prepend(form);
    for (QWidget* w : widgets) {
        if (!w->testAttribute(Qt::WA_SetFont)) continue;
        QFont font = w->font();
        if (font.pointSizeF() <= 0) continue;
        font.setPixelSize(qRound(font.pointSizeF() * 96.0 / 72.0));
        w->setFont(font);
    }
}

namespace {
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

void RichteProgrammEin()
{
    SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    SetMessageHandler(ZeigeMeldungsfenster);
    RichteWertZugangEin();
    // Docks and Wayland match the window to its menu entry and icon by this.
    QGuiApplication::setDesktopFileName(QStringLiteral(KALKULON_ID));

    // The score's navy, green and red were chosen for a light button face, so
    // the designed light look holds on every desktop theme.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(HellePalette());

    // The program is German whatever the user's language: so are Qt's own
    // texts, such as an edit field's context menu.
    const QString name = QStringLiteral("qtbase_de");
    if (qApp->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) return; // set up before
    auto* qtTexte = new QTranslator(qApp);
    qtTexte->setObjectName(name);
    const QString ordner = QtTexteOrdner();
    if (qtTexte->load(name, ordner))
        QCoreApplication::installTranslator(qtTexte);
    else
        qWarning("Kalkulon: Qt's German texts (%s.qm) are missing in %s", qPrintable(name), qPrintable(ordner));
}

// The window's controls and every page's, each page from its own
// description. A control's name is the form's and unique in it, so each is
// found under its name alone; a page's are null until it is built.
struct TKalkulon::TOberflaeche : Ui::TKalkulon,
                                 Ui::TSeiteRechentrainer,
                                 Ui::TSeiteQuader,
                                 Ui::TSeitePyramide,
                                 Ui::TSeiteKegel,
                                 Ui::TSeiteZylinder {};

// Builds the window's controls into `form`, its pages still empty.
std::unique_ptr<TKalkulon::TOberflaeche> TKalkulon::BaueOberflaeche(QWidget* form)
{
    ErsetzeSchriftfamilie();
    auto ui = std::make_unique<TOberflaeche>(); // every control null
    // The notebook's pages are made before they join the form, so they
    // would first lay out in the application's font: a font the form never
    // shows, and one more to load before the first frame. The form's own
    // font stands in while they are made.
    const QFont anwendung = QApplication::font();
    QApplication::setFont(FormSchrift());
    ui->Ui::TKalkulon::setupUi(form);
    QApplication::setFont(anwendung);
    SchriftgroessenInPixeln(form);
    return ui;
}

void TKalkulon::BaueSeite(QWidget* seite)
{
    // How each page of the notebook is built, in the notebook's order.
    using TSeitenBau = void (*)(TOberflaeche&, QWidget*);
    static constexpr std::array<TSeitenBau, 5> seitenBau{
        [](TOberflaeche& o, QWidget* s) { o.Ui::TSeiteRechentrainer::setupUi(s); },
        [](TOberflaeche& o, QWidget* s) { o.Ui::TSeiteQuader::setupUi(s); },
        [](TOberflaeche& o, QWidget* s) { o.Ui::TSeitePyramide::setupUi(s); },
        [](TOberflaeche& o, QWidget* s) { o.Ui::TSeiteKegel::setupUi(s); },
        [](TOberflaeche& o, QWidget* s) { o.Ui::TSeiteZylinder::setupUi(s); }};
    if (!FUngebaut.removeOne(seite)) return;
    const int index = ui->TabbedNotebook1->indexOf(seite);
    Q_ASSERT(ui->TabbedNotebook1->count() == int(seitenBau.size()));
    seitenBau[std::size_t(index)](*ui, seite);
    SchriftgroessenInPixeln(seite);
    // The italic headings ("Skizze:") are the only text in their style, and a
    // fixed one whose every glyph the font has: looking up fallback fonts
    // for that style would only delay the frame.
    for (QLabel* label : seite->findChildren<QLabel*>()) {
        QFont font = label->font();
        if (!font.italic()) continue;
        font.setStyleStrategy(QFont::NoFontMerging);
        label->setFont(font);
    }
    MissAus(seite);
    // A page shown before it was built: Qt shows only the controls that
    // were there when it was shown.
    if (seite->isVisible())
        for (QWidget* kind : seite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!kind->testAttribute(Qt::WA_WState_ExplicitShowHide)) kind->show();
    ConnectSeite(seite);
    if (FUngebaut.isEmpty()) {
        // Every page's controls in the form's focus chain as the pages stand
        // in the notebook, each page's in the order its description gives,
        // between the notebook and "Beenden".
        QWidget* vorher = ui->TabbedNotebook1;
        for (int i = 0; i < ui->TabbedNotebook1->count(); ++i) {
            QWidget* const s = ui->TabbedNotebook1->widget(i);
            // The chain runs through every widget of the window once.
            QList<QWidget*> kette;
            for (QWidget* w = s->nextInFocusChain(); w != s; w = w->nextInFocusChain())
                if (w->parentWidget() == s && w->focusPolicy() != Qt::NoFocus) kette << w;
            for (QWidget* w : kette) {
                QWidget::setTabOrder(vorher, w);
                vorher = w;
            }
        }
        QWidget::setTabOrder(vorher, ui->Button2);
        FormCreate(); // the form's OnCreate: every control exists now
    }
}

void TKalkulon::BaueAlleSeiten()
{
    while (!FUngebaut.isEmpty()) BaueSeite(FUngebaut.first());
}

TKalkulon::TKalkulon(QWidget* parent)
    : QWidget(parent),
      Timer1(new QTimer(this)),
      FAnsage(new QLabel(this)),
      ui(BaueOberflaeche(this)),
      // Bound to the drill page's controls as it is built.
      FEdit1(nullptr), FEdit2(nullptr), FEdit3(nullptr),
      FLabel1(nullptr), FLabel6(nullptr), FLabel7(nullptr), FLabel8(nullptr),
      FMemo1(nullptr)
{
    setWindowIcon(ProgrammSymbol());
    FAnsage->setObjectName(QStringLiteral("Ansage"));
    FAnsage->setGeometry(0, 0, 0, 0);
    FAnsage->hide();

    for (int i = 0; i < ui->TabbedNotebook1->count(); ++i) FUngebaut << ui->TabbedNotebook1->widget(i);
    for (QWidget* seite : FUngebaut) seite->installEventFilter(this); // its Show comes before its paint
    // The credit line names the version the program was built as.
    ui->Label35->setText(QStringLiteral("Kalkulon " KALKULON_VERSION));
    MissAus(ui->Panel1);
    ConnectHandlers();
    BaueSeite(ui->TabbedNotebook1->currentWidget());

    // The designed outer bounds: 249,111 with a client area of 688 × 517
    // (moved on a screen too small for them, showEvent).
    resize(688, 517);
    move(249, 111);

    // A pupil's time limit is whole seconds: a coarse timer may drift by 5 %.
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(1000);

    Timer1->start();
}

TKalkulon::~TKalkulon() = default;

// The window's own handlers.
void TKalkulon::ConnectHandlers()
{
    connect(Timer1, &QTimer::timeout, this, &TKalkulon::Timer1Timer);
    connect(ui->Button2, &QPushButton::clicked, this, &TKalkulon::Button2Click);
    // Return on a focused button presses it, as on the Windows desktop.
    ui->Button2->installEventFilter(this);
}

// The handlers of a page just built.
void TKalkulon::ConnectSeite(QWidget* seite)
{
    // Return on a focused button presses it, as on the Windows desktop.
    for (QPushButton* knopf : seite->findChildren<QPushButton*>()) knopf->installEventFilter(this);
    // Qt cuts an edit field's text at 32,767 characters without a word; the
    // value read must be the whole text a pupil pasted.
    for (QLineEdit* feld : seite->findChildren<QLineEdit*>()) feld->setMaxLength(std::numeric_limits<int>::max());

    FKoerperSeiten = KoerperSeiten();
    for (const TKoerperSeite& koerper : FKoerperSeiten)
        if (koerper.berechnung && koerper.berechnung->parentWidget() == seite) {
            connect(koerper.berechnung, &QPushButton::clicked, this, koerper.berechnungClick);
            connect(koerper.neu, &QPushButton::clicked, this, koerper.neuClick);
        }
    if (seite != ui->TabPage1) return;

    // The drill page.
    FEdit1 = TEditControl(ui->Edit1);
    FEdit2 = TEditControl(ui->Edit2);
    FEdit3 = TEditControl(ui->Edit3);
    FLabel1 = TLabelControl(ui->Label1);
    FLabel6 = TLabelControl(ui->Label6);
    FLabel7 = TLabelControl(ui->Label7);
    FLabel8 = TLabelControl(ui->Label8);
    FMemo1 = TMemoControl(ui->Memo1);
    FSchwierigkeiten = Schwierigkeiten();
    connect(ui->Button1, &QPushButton::clicked, this, &TKalkulon::Button1Click);
    connect(ui->Button11, &QPushButton::clicked, this, &TKalkulon::Button11Click);
    ui->Edit3->installEventFilter(this); // OnKeyPress -> Edit3KeyPress

    // A difficulty's click event comes when its button becomes checked, by
    // the mouse, the arrow keys or an assistive tool, as on the Windows
    // desktop: clicking the button that is already checked does nothing.
    // An assistive tool can check one under an open message box, where no
    // handler may act; the check then goes back to where it was.
    for (const TSchwierigkeit& schwierigkeit : FSchwierigkeiten)
        if (schwierigkeit.knopf->isChecked()) FSchwierigkeit = schwierigkeit.knopf;
    for (const TSchwierigkeit& schwierigkeit : FSchwierigkeiten) {
        QRadioButton* const knopf = schwierigkeit.knopf;
        const auto handler = schwierigkeit.click;
        connect(knopf, &QRadioButton::toggled, this, [this, knopf, handler](bool an) {
            if (!an) return;
            if (Beschaeftigt()) {
                FSchwierigkeit->setChecked(true);
                return;
            }
            FSchwierigkeit = knopf;
            TabZurSchwierigkeit();
            (this->*handler)();
        });
    }
    TabZurSchwierigkeit();
}

// Tab stops at the checked difficulty only, as on Windows; the arrow keys
// move within the group. The caption above the group labels that button
// for screen readers, which say it as the group's name ("Schwierigkeitsgrad
// auswählen: Mittel ausgewählt"); without it they would take the window's.
void TKalkulon::TabZurSchwierigkeit()
{
    for (const TSchwierigkeit& schwierigkeit : FSchwierigkeiten)
        schwierigkeit.knopf->setFocusPolicy(schwierigkeit.knopf == FSchwierigkeit ? Qt::StrongFocus : Qt::ClickFocus);
    ui->Label9->setBuddy(FSchwierigkeit);
}

void TKalkulon::MissAus(QWidget* bereich)
{
    for (QLabel* label : bereich->findChildren<QLabel*>()) label->adjustSize();
}

QPoint PlatzAufDemBildschirm(QRect fenster, const QRect& frei)
{
    if (fenster.right() > frei.right()) fenster.moveRight(frei.right());
    if (fenster.bottom() > frei.bottom()) fenster.moveBottom(frei.bottom());
    // Where the screen is smaller than the window, its top-left corner.
    if (fenster.left() < frei.left()) fenster.moveLeft(frei.left());
    if (fenster.top() < frei.top()) fenster.moveTop(frei.top());
    return fenster.topLeft();
}

void TKalkulon::showEvent(QShowEvent* event)
{
    // Once, before the window first appears: the designed place, unless the
    // window would run off the screen it opens on (a netbook's, or one
    // scaled to 200 %). Until the window manager has framed the window its
    // frame is not known: the designed outer size stands in.
    if (!std::exchange(FPlatzGeprueft, true))
        if (const QScreen* bildschirm = screen()) {
            const QSize aussen = frameGeometry().size().expandedTo(AussenmassEntworfen);
            move(PlatzAufDemBildschirm(QRect(pos(), aussen), bildschirm->availableGeometry()));
        }
    // The native window exists now and is exposed next.
    if (QWindow* fenster = windowHandle(); fenster && !FUngebaut.isEmpty())
        fenster->installEventFilter(this);
    else
        BaueAlleSeiten();
    QWidget::showEvent(event);
}

bool TKalkulon::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        // The window paints its first frame; the hidden pages are built
        // once it is on the screen.
        watched->removeEventFilter(this);
        const bool behandelt = static_cast<QObject*>(watched)->event(event);
        NachDemErstenBild([fenster = QPointer<TKalkulon>(this)] {
            if (fenster) fenster->BaueAlleSeiten();
        });
        return behandelt;
    }
    if (event->type() == QEvent::Show) BaueSeite(qobject_cast<QWidget*>(watched)); // a page, if not yet built
    if (event->type() == QEvent::Hide) {
        // A page gives way to another (the tab bar has the new one already):
        // Qt would pass the focus to the next control still shown
        // ("Beenden") before the new page takes it, and a screen reader
        // would say that control on the way. The focus stays put until the
        // notebook moves it into the new page (focusNextPrevChild).
        auto* seite = qobject_cast<QWidget*>(watched);
        auto* notebook = ui->TabbedNotebook1;
        if (QWidget* fokus = QApplication::focusWidget(); seite && fokus && seite->isAncestorOf(fokus)
            && notebook->indexOf(seite) >= 0 && notebook->indexOf(seite) != notebook->currentIndex())
            FSeiteWeicht = true;
    }
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Return and the keypad's Enter both type character 13.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == ui->Edit3) {
        if (enter)
            Edit3KeyPress('\r');
        else if (!key->text().isEmpty())
            Edit3KeyPress(key->text().front().toLatin1());
    } else if (auto* knopf = qobject_cast<QPushButton*>(watched); knopf && enter) {
        knopf->click();
        return true;
    }
    return QWidget::eventFilter(watched, event); // the key goes on to the field
}

bool TKalkulon::focusNextPrevChild(bool next)
{
    if (std::exchange(FSeiteWeicht, false)) return true; // the page that had the focus is hiding
    return QWidget::focusNextPrevChild(next);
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

void TKalkulon::ZeigeStand()
{
    QStringList stand;
    // The seconds the question has from now on, as they are: after a reset
    // (an answer, a timeout, a difficulty) Label14 keeps its old number until
    // the next tick.
    if (Laeuft && !ui->Edit1->text().isEmpty())
        stand << QStringLiteral("Zeit für die Aufgabe: %1 Sekunden").arg(Restzeit);
    for (const auto& [beschriftung, wert] : {std::pair{ui->Label3, ui->Label6}, {ui->Label4, ui->Label7},
                                            {ui->Label5, ui->Label8}})
        if (!wert->text().isEmpty()) stand << beschriftung->text() + ' ' + wert->text();
    const QString beschreibung = Saetze(stand);
    if (ui->Edit3->accessibleDescription() != beschreibung) ui->Edit3->setAccessibleDescription(beschreibung);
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
// as it is computed: after a failure, what was done before it stays.
void TKalkulon::Berechne(std::size_t index)
{
    Allein([this, index] {
        const TKoerperSeite& seite = FKoerperSeiten[index];
        try {
            for (const auto& eingabe : seite.eingaben) *eingabe.wert = StrToFloat(Text(eingabe.feld));
            QStringList ansage;
            for (const auto& ergebnis : seite.ergebnisse) {
                ZeigeDreiStellen(ergebnis.feld, ergebnis.rechne());
                ansage << ergebnis.feld->accessibleName() + ' ' + ergebnis.feld->text();
            }
            Sage(Saetze(ansage));
        } catch (...) {
            ShowMessage(FalscheEingabe);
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
