// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// How the window is built: the window's description and the page shown at
// start before the first frame, the other pages after it (or as soon as one
// is shown or a handler needs them), each page's handlers wired as it is
// built, and the focus chain put in the designed order once all are. The
// handlers themselves are in UKalkulon.cpp.
#include "UKalkulonOberflaeche.h"

#include "Bilddatei.h"
#include "Plattform.h"
#include "Zugang.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <limits>
#include <utility>

namespace {

// The form's font as its description gives it (8 pt, which is 11 px).
QFont FormSchrift()
{
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPixelSize(11);
    return schrift;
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
    BaueUngehoert(seite, [&] {
        seitenBau[std::size_t(index)](*ui, seite);
        SchriftgroessenInPixeln(seite);
        // The italic headings ("Skizze:") are the only text in their style,
        // and a fixed one whose every glyph the font has: looking up fallback
        // fonts for that style would only delay the frame.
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
    });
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
    resize(GroesseEntworfen);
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
    connect(new QShortcut(QKeySequence(StandTaste), this), &QShortcut::activated, this, &TKalkulon::SageStandAn);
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

QSize Mindestmass(const QRect& frei, const QSize& rahmen)
{
    const QSize aussen = GroesseEntworfen + rahmen;
    if (frei.width() >= aussen.width() && frei.height() >= aussen.height()) return GroesseEntworfen;
    return {0, 0};
}

void TKalkulon::PasseMindestmassAn()
{
    const QScreen* bildschirm = screen();
    if (!bildschirm) return;
    // Until the window manager has framed the window, the designed frame
    // stands in.
    const bool gerahmt = frameGeometry() != geometry();
    const QSize rahmen = gerahmt ? frameGeometry().size() - size() : AussenmassEntworfen - GroesseEntworfen;
    setMinimumSize(Mindestmass(bildschirm->availableGeometry(), rahmen));
}

void TKalkulon::FolgeDemBildschirm(QScreen* bildschirm)
{
    disconnect(FBildschirmFrei);
    if (bildschirm)
        FBildschirmFrei = connect(bildschirm, &QScreen::availableGeometryChanged, this, &TKalkulon::PasseMindestmassAn);
    PasseMindestmassAn();
}

void TKalkulon::showEvent(QShowEvent* event)
{
    // Once, before the window first appears: the designed place, unless the
    // window would run off the screen it opens on (a netbook's, or one
    // scaled to 200 %). Until the window manager has framed the window its
    // frame is not known: the designed outer size stands in. From then on
    // the minimum size follows the window's screen.
    if (!std::exchange(FPlatzGeprueft, true)) {
        if (const QScreen* bildschirm = screen()) {
            const QSize aussen = frameGeometry().size().expandedTo(AussenmassEntworfen);
            move(PlatzAufDemBildschirm(QRect(pos(), aussen), bildschirm->availableGeometry()));
        }
        if (QWindow* fenster = windowHandle()) {
            connect(fenster, &QWindow::screenChanged, this, &TKalkulon::FolgeDemBildschirm);
            FolgeDemBildschirm(fenster->screen());
        }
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
