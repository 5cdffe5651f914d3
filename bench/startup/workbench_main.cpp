// The workbench started as the program starts it, ending after its first frame. Built with
// WHOLE_BEFORE_FIRST_FRAME, it builds every page before that frame instead, for comparison.
#include "app/workbench.h"
#include "first_frame.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    app::setUpApplication(application);
    app::Workbench workbench;
#ifdef WHOLE_BEFORE_FIRST_FRAME
    workbench.form1.finishBuilding();
#endif
    exitAfterFirstFrame(workbench.form1, [&workbench] { return workbench.form1.pagesBuilt(); });
    workbench.form1.show();
    return application.exec();
}
