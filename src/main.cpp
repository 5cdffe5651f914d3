#include "app/workbench.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    app::setUpApplication(application);
    app::Workbench workbench;
    workbench.form1.show();
    return application.exec();
}
