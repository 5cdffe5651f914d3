#pragma once

#include "app/workbench.h"
#include "test_main.h"
#include "workbench_fixture.h"

#include <QApplication>

namespace workbench_test {

// Shows the main window as the program does and waits until its first frame is on screen and
// the other pages have their controls, which they get right after it.
[[nodiscard]] inline bool showWithAllPages(TForm1& form1)
{
    form1.show();
    return QTest::qWaitForWindowExposed(&form1) &&
           QTest::qWaitFor([&form1] { return form1.pagesBuilt(); });
}

// The workbench as it opens, shown and active, every message box answered at once.
struct OpenWorkbench {
    OpenWorkbench()
    {
        static_cast<void>(showWithAllPages(form1()));
        static_cast<void>(QTest::qWaitForWindowActive(&form1()));
    }

    TForm1& form1() { return workbench.form1; }

    // First, so that it outlives the workbench and the boxes its closing may show.
    fixture::MessageCapture messages;
    app::Workbench workbench;
};

} // namespace workbench_test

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
