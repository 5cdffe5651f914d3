#include "app/workbench.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(WORKBENCH_APP_ID));
    app::setUpApplication(application);
    app::Workbench workbench;
    workbench.form1.show();
    return application.exec();
}
