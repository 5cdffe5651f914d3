// A second floor: the same window with one line of text, which starts the font system that
// the empty window never needs and every window with text does.
#include "first_frame.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Построение сети"));
    window.resize(1067, 474);
    exitAfterFirstFrame(window);
    window.show();
    return application.exec();
}
