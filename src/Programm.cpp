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
    const QtMessageHandler vorher = qInstallMessageHandler(HalteZurueck);
    QApplication application(argc, argv);
    qInstallMessageHandler(vorher); // Qt gives its default handler when none was set
    GibWeiter(vorher);
    RichteProgrammEin();
    TKalkulon form;
    Kalkulon = &form;
    if (vorDemZeigen) vorDemZeigen(form);
    form.show();
    const int ergebnis = application.exec();
    Kalkulon = nullptr;
    return ergebnis;
}
