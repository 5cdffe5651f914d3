// The workbench started as the program starts it, ending after its first frame.
#include "app/workbench.h"
#include "first_frame.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    app::setUpApplication(application);
    app::Workbench workbench;
    exitAfterFirstFrame(workbench.form1);
    workbench.form1.show();
    return application.exec();
}
