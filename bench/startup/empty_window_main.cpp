// The baseline: the least a Qt Widgets program does to show a window.
#include "first_frame.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1067, 474);
    exitAfterFirstFrame(window);
    window.show();
    return application.exec();
}
