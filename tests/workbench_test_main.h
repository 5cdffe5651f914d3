#pragma once

#include "app/workbench.h"
#include "test_main.h"

#include <QApplication>

// The main function of a test that shows the workbench's widgets: the application is set up
// as the program sets it up (fonts, style, colours) before the test class runs.
#define WORKBENCH_TEST_MAIN(TestClass)                                                             \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        return testing::runThenEndAlone([&] {                                                      \
            QApplication application(argc, argv);                                                  \
            app::setUpApplication(application);                                                    \
            TestClass test;                                                                        \
            return QTest::qExec(&test, argc, argv);                                                \
        });                                                                                        \
    }
