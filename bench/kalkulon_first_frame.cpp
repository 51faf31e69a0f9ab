// Kalkulon's own start-up, as in src/main.cpp, quitting after the first frame.
#include "Dialogs.h"
#include "FirstFrame.h"
#include "SysUtils.h"
#include "UKalkulon.h"

#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    SetMessageHandler(ZeigeMeldungsfenster);
    TKalkulon form;
    Kalkulon = &form;
    new TFirstFrame(&form);
    form.show();
    return application.exec();
}
