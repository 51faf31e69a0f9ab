#include "UKalkulon.h"

#include "Dialogs.h"
#include "SysUtils.h"
#include "ui_UKalkulon.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSvgRenderer>
#include <QtMath>

TKalkulon* Kalkulon = nullptr;
TRechnen Rechnen;
TQuader Quader;
TPyramide Pyramide;
TKegel Kegel;
TZylinder Zylinder;
std::int32_t Restzeit = 15;
bool Laeuft = false;

namespace {

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

// (value × 1000, rounded) / 1000, shown with the locale's separator.
void ZeigeDreiStellen(QLineEdit* feld, Extended wert)
{
    const Extended gerundet = static_cast<Extended>(Round(wert * 1000)) / 1000;
    feld->setText(QString::fromStdString(FloatToStr(gerundet)));
}

void ErsetzeSchriftfamilie()
{
    // "MS Sans Serif" exists on Windows only; Liberation Sans keeps its metrics
    // close, and the pixel sizes bind either way.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

// The program's icon, drawn from its SVG at the sizes window managers ask
// for. Rendering it here spares loading Qt's SVG icon plugin at start-up,
// which costs more than the window's whole first frame.
QIcon ProgrammSymbol()
{
    QSvgRenderer bild(QStringLiteral(":/kalkulon.svg"));
    QIcon symbol;
    for (int seite : {16, 32, 64}) {
        QPixmap pixmap(seite, seite);
        pixmap.fill(Qt::transparent);
        QPainter maler(&pixmap);
        bild.render(&maler);
        maler.end();
        symbol.addPixmap(pixmap);
    }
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

void ZeigeMeldungsfenster(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kalkulon"), QString::fromStdString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void RichteProgrammEin()
{
    SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    SetMessageHandler(ZeigeMeldungsfenster);
}

// Builds the controls of the form description into `form`.
std::unique_ptr<Ui::TKalkulon> TKalkulon::BaueOberflaeche(QWidget* form)
{
    ErsetzeSchriftfamilie();
    auto ui = std::make_unique<Ui::TKalkulon>();
    ui->setupUi(form);
    SchriftgroessenInPixeln(form);
    for (QLabel* label : form->findChildren<QLabel*>()) label->adjustSize();
    return ui;
}

TKalkulon::TKalkulon(QWidget* parent)
    : QWidget(parent),
      Timer1(new QTimer(this)),
      ui(BaueOberflaeche(this)),
      FEdit1(ui->Edit1), FEdit2(ui->Edit2), FEdit3(ui->Edit3),
      FLabel1(ui->Label1), FLabel6(ui->Label6), FLabel7(ui->Label7), FLabel8(ui->Label8),
      FMemo1(ui->Memo1)
{
    setWindowIcon(ProgrammSymbol());

    // The designed outer bounds: 249,111 with a client area of 688 × 517.
    resize(688, 517);
    move(249, 111);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    ConnectHandlers();
    Timer1->start();
    FormCreate();
}

TKalkulon::~TKalkulon() = default;

void TKalkulon::ConnectHandlers()
{
    connect(ui->Button1, &QPushButton::clicked, this, &TKalkulon::Button1Click);
    connect(ui->Button11, &QPushButton::clicked, this, &TKalkulon::Button11Click);
    connect(ui->RadioButton1, &QRadioButton::clicked, this, &TKalkulon::RadioButton1Click);
    connect(ui->RadioButton2, &QRadioButton::clicked, this, &TKalkulon::RadioButton2Click);
    connect(ui->RadioButton3, &QRadioButton::clicked, this, &TKalkulon::RadioButton3Click);
    connect(Timer1, &QTimer::timeout, this, &TKalkulon::Timer1Timer);
    ui->Edit3->installEventFilter(this); // OnKeyPress -> Edit3KeyPress
    connect(ui->Button2, &QPushButton::clicked, this, &TKalkulon::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TKalkulon::Button3Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TKalkulon::Button4Click);
    connect(ui->Button5, &QPushButton::clicked, this, &TKalkulon::Button5Click);
    connect(ui->Button6, &QPushButton::clicked, this, &TKalkulon::Button6Click);
    connect(ui->Button7, &QPushButton::clicked, this, &TKalkulon::Button7Click);
    connect(ui->Button8, &QPushButton::clicked, this, &TKalkulon::Button8Click);
    connect(ui->Button9, &QPushButton::clicked, this, &TKalkulon::Button9Click);
    connect(ui->Button10, &QPushButton::clicked, this, &TKalkulon::Button10Click);
}

bool TKalkulon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->Edit3 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Return and the keypad's Enter both type character 13.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            Edit3KeyPress('\r');
        else if (!key->text().isEmpty())
            Edit3KeyPress(key->text().front().toLatin1());
    }
    return QWidget::eventFilter(watched, event); // the key goes on to the field
}

void TKalkulon::FormCreate()
{
    Rechnen.Init(&FEdit1, &FEdit2, &FEdit3, &FLabel1, &FLabel6, &FLabel7, &FLabel8, &FMemo1);
}

void TKalkulon::Button2Click() { close(); }

// ---- The timed drill ----

void TKalkulon::RestzeitZuruecksetzen()
{
    if (ui->RadioButton1->isChecked()) Restzeit = 20;
    if (ui->RadioButton2->isChecked()) Restzeit = 15;
    if (ui->RadioButton3->isChecked()) Restzeit = 10;
}

void TKalkulon::Button1Click()
{
    Rechnen.Init(&FEdit1, &FEdit2, &FEdit3, &FLabel1, &FLabel6, &FLabel7, &FLabel8, &FMemo1);
    Rechnen.NeueAufgabe();
    ui->Memo1->clear();
    ui->Edit3->setFocus();
    Laeuft = true;
}

void TKalkulon::Button11Click()
{
    Laeuft = false;
    SetCaption(ui->Label14, QString());
    ui->Edit1->clear();
    ui->Edit2->clear();
    ui->Edit3->clear();
    ui->Memo1->clear();
    SetCaption(ui->Label6, QString());
    SetCaption(ui->Label7, QString());
    SetCaption(ui->Label8, QString());
}

void TKalkulon::Edit3KeyPress(char key)
{
    if (key != '\r') return;
    const QScopedValueRollback laeuft(FHandlerLaeuft, true);
    Rechnen.Auswerten();
    Rechnen.NeueAufgabe();
    RestzeitZuruecksetzen();
}

void TKalkulon::RadioButton1Click() { Restzeit = 20; }
void TKalkulon::RadioButton2Click() { Restzeit = 15; }
void TKalkulon::RadioButton3Click() { Restzeit = 10; }

void TKalkulon::Timer1Timer()
{
    if (FHandlerLaeuft) return; // a tick due while a handler's box is open is dropped
    if (!Laeuft) return;
    if (Restzeit > 0) {
        Restzeit = Restzeit - 1;
        SetCaption(ui->Label14, QString::number(Restzeit));
        return;
    }
    const QScopedValueRollback laeuft(FHandlerLaeuft, true);
    const std::int32_t g = Rechnen.Gesamt;
    if (!ui->Edit3->text().isEmpty()) Rechnen.Auswerten();
    if (Rechnen.Gesamt == g) {
        ui->Memo1->appendPlainText(QString::fromStdString("Rechnung " + IntToStr(g + 1) + ": Zeit aus !!!"));
        SetCaption(ui->Label6, QString::fromStdString(IntToStr(g + 1)));
        Rechnen.Gesamt = g + 1;
    }
    Rechnen.NeueAufgabe();
    RestzeitZuruecksetzen();
}

// ---- The solid pages ----

void TKalkulon::Berechne(const std::function<void()>& schritte)
{
    const QScopedValueRollback laeuft(FHandlerLaeuft, true);
    try {
        schritte();
    } catch (...) {
        ShowMessage(FalscheEingabe);
    }
}

void TKalkulon::Leere(std::initializer_list<QLineEdit*> felder)
{
    for (QLineEdit* feld : felder) feld->clear();
    (*felder.begin())->setFocus();
}

void TKalkulon::Button3Click()
{
    Berechne([this] {
        Quader.l = StrToFloat(Text(ui->Edit4));
        Quader.b = StrToFloat(Text(ui->Edit5));
        Quader.h = StrToFloat(Text(ui->Edit6));
        ZeigeDreiStellen(ui->Edit7, Quader.Volumen());
        ZeigeDreiStellen(ui->Edit8, Quader.Oberflaeche());
        ZeigeDreiStellen(ui->Edit9, Quader.Raumdiagonale());
    });
}

void TKalkulon::Button4Click()
{
    Berechne([this] {
        Pyramide.l = StrToFloat(Text(ui->Edit10));
        Pyramide.b = StrToFloat(Text(ui->Edit11));
        Pyramide.h = StrToFloat(Text(ui->Edit12));
        ZeigeDreiStellen(ui->Edit13, Pyramide.Volumen());
        ZeigeDreiStellen(ui->Edit14, Pyramide.Oberflaeche());
    });
}

void TKalkulon::Button5Click()
{
    Berechne([this] {
        Kegel.r = StrToFloat(Text(ui->Edit15));
        Kegel.h = StrToFloat(Text(ui->Edit16));
        ZeigeDreiStellen(ui->Edit18, Kegel.Volumen());
        ZeigeDreiStellen(ui->Edit19, Kegel.Oberflaeche());
    });
}

void TKalkulon::Button6Click()
{
    Berechne([this] {
        Zylinder.r = StrToFloat(Text(ui->Edit20));
        Zylinder.h = StrToFloat(Text(ui->Edit21));
        ZeigeDreiStellen(ui->Edit23, Zylinder.Volumen());
        ZeigeDreiStellen(ui->Edit24, Zylinder.Oberflaeche());
    });
}

// "Neu": inputs first, then results, then the focus into the first input.
void TKalkulon::Button7Click() { Leere({ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8, ui->Edit9}); }
void TKalkulon::Button8Click() { Leere({ui->Edit10, ui->Edit11, ui->Edit12, ui->Edit13, ui->Edit14}); }
void TKalkulon::Button9Click() { Leere({ui->Edit15, ui->Edit16, ui->Edit18, ui->Edit19}); }
void TKalkulon::Button10Click() { Leere({ui->Edit20, ui->Edit21, ui->Edit23, ui->Edit24}); }
