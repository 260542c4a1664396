#include "Startup.h"
#include "TForm1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (!kalv::PrepareProcess(argc, argv))
        return 1;
    QApplication application(argc, argv);
    kalv::TForm1 form;
    form.ShowOnWorkArea();
    return application.exec();
}
