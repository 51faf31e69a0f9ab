// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "Programm.h"

#include "Dialogs.h"
#include "Plattform.h"
#include "SchriftVorlauf.h"
#include "SysUtils.h"
#include "UKalkulon.h"
#include "Zugang.h"

#include <QApplication>
#include <QList>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// What Qt reports while the application object connects to the display.
struct TMeldung {
    QtMsgType art;
    QByteArray kategorie;
    QString text;
};
QList<TMeldung> zurueckgehalten;

// Without a display Qt ends the program with abort(), and so with a core
// file, after a few English lines that speak of reinstalling. A teacher who
// starts it from a text console gets one German line and exit status 1.
// Everything else is held back and passed on once the display is there.
void HalteZurueck(QtMsgType art, const QMessageLogContext& kontext, const QString& text)
{
    if (art == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", FehlendeAnzeige().toUtf8().constData());
        std::_Exit(1); // no abort: nothing is half-done yet, and no core file is wanted
    }
    zurueckgehalten.append({art, QByteArray(kontext.category), text});
}

void GibWeiter(QtMessageHandler an)
{
    for (const TMeldung& m : std::exchange(zurueckgehalten, {}))
        an(m.art, QMessageLogContext(nullptr, 0, nullptr, m.kategorie.constData()), m.text);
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

// The program's own colours for high contrast: black on white, the
// selection and the focus in navy (16:1), disabled text 7:1.
QPalette KontrastPalette()
{
    const QColor weiss(Qt::white), schwarz(Qt::black), marine(0, 0, 128), grau(89, 89, 89);
    // Window, button and base white; window, button and field text black.
    QPalette kontrast(schwarz, weiss, weiss, schwarz, schwarz, schwarz, weiss);
    kontrast.setBrush(QPalette::AlternateBase, weiss);
    kontrast.setBrush(QPalette::Highlight, marine);
    kontrast.setBrush(QPalette::HighlightedText, weiss);
    kontrast.setBrush(QPalette::PlaceholderText, grau);
    for (const auto rolle : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        kontrast.setBrush(QPalette::Disabled, rolle, grau);
    return kontrast;
}

#if QT_CONFIG(style_stylesheet)
// In high contrast every control's border is drawn in the text's colour
// and the focus in the selection's, wide enough to be seen (3:1 and more);
// the score's designed colours give way to the text's.
const char* const KontrastRahmen = R"(
QLabel { color: palette(window-text); }
QLineEdit, QPlainTextEdit { border: 2px solid palette(window-text); background: palette(base); color: palette(text); }
QPushButton { border: 2px solid palette(button-text); background: palette(button); color: palette(button-text); }
QLineEdit:focus, QPlainTextEdit:focus, QPushButton:focus { border: 3px solid palette(highlight); }
QRadioButton:focus { border: 2px solid palette(highlight); }
QRadioButton::indicator { width: 10px; height: 10px; border: 2px solid palette(window-text); border-radius: 7px; background: palette(base); }
QRadioButton::indicator:checked { background: palette(window-text); }
QTabBar::tab { border: 2px solid palette(window-text); padding: 2px 6px; color: palette(button-text); background: palette(button); }
QTabBar::tab:selected { color: palette(highlighted-text); background: palette(highlight); }
)";
#endif

} // namespace

void RichteProgrammEin()
{
    SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    SetMessageHandler(ZeigeMeldungsfenster);
    RichteZugangEin();
    // Docks and Wayland match the window to its menu entry and icon by this.
    QGuiApplication::setDesktopFileName(QStringLiteral(KALKULON_ID));

    // The score's navy, green and red were chosen for a light button face, so
    // the designed light look holds on every desktop theme, a dark one too.
    // Only where the desktop asks for high contrast does the whole window
    // follow it: in the platform's colours where it gives them, else in the
    // program's own.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    static const bool kontrast = HoherKontrastDesDesktops();
    if (!kontrast)
        QApplication::setPalette(HellePalette());
    else if (!KontrastfarbenDerPlattform())
        QApplication::setPalette(KontrastPalette());
#if QT_CONFIG(style_stylesheet) // the Windows and browser builds of Qt leave style sheets out
    if (kontrast) qApp->setStyleSheet(QString::fromLatin1(KontrastRahmen));
#endif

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

namespace {

void VergroessereMitDemText()
{
    // The form's fonts have fixed pixel sizes, laid out with its controls:
    // a larger text size of the desktop makes the whole window larger, fonts
    // and places together, as a larger scale of the screen does. A scale
    // given in QT_SCALE_FACTOR stays and is multiplied. Text made smaller
    // than designed is not followed: the form's 11 pixels are its least.
    const double text = TextgroesseDesDesktops();
    if (!(text > 1.0 && text <= 3.0)) return;
    const QByteArray gegeben = qgetenv("QT_SCALE_FACTOR");
    bool zahl = true;
    const double skala = gegeben.isEmpty() ? 1.0 : gegeben.toDouble(&zahl);
    if (zahl) qputenv("QT_SCALE_FACTOR", QByteArray::number(skala * text)); // else Qt says what is wrong itself
}

} // namespace

int StarteProgramm(int& argc, char** argv, const std::function<void(TKalkulon&)>& vorDemZeigen)
{
    LiesSchriftenVoraus();
    RichtePlattformEin();
    VergroessereMitDemText();
    // The application keeps argc by reference. In the browser the message
    // loop hands control back to the page at once and the program lives on
    // after this frame and main's are gone: argc, the application and the
    // form must outlive them.
    static int anzahl;
    anzahl = argc;
    const QtMessageHandler vorher = qInstallMessageHandler(HalteZurueck);
    auto application = std::make_unique<QApplication>(anzahl, argv);
    qInstallMessageHandler(vorher); // Qt gives its default handler when none was set
    GibWeiter(vorher);
    RichteProgrammEin();
    auto form = std::make_unique<TKalkulon>();
    Kalkulon = form.get();
    if (vorDemZeigen) vorDemZeigen(*form);
    VerbindeMitDerUmgebung(*form);
    form->show();
    const int ergebnis = application->exec();
    Kalkulon = nullptr;
    return ergebnis;
}
