// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
#include "Programm.h"

#include "Plattform.h"
#include "SchriftVorlauf.h"
#include "UKalkulon.h"

#include <QApplication>
#include <QList>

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

} // namespace

int StarteProgramm(int& argc, char** argv, const std::function<void(TKalkulon&)>& vorDemZeigen)
{
    LiesSchriftenVoraus();
    RichtePlattformEin();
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
