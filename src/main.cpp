// Kalkulon: a mathematics learning program for school, in one window.
#include "Dialogs.h"
#include "SysUtils.h"
#include "UKalkulon.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    SetMessageHandler(ZeigeMeldungsfenster);

    TKalkulon form;
    Kalkulon = &form;
    form.show();
    const int result = application.exec();
    Kalkulon = nullptr;
    return result;
}
