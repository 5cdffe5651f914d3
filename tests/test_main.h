#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#ifdef QT_WIDGETS_LIB
#include <QApplication>
#endif

namespace testing {

// Qt's own threads (the pool that scales and converts images, Qt Test's watchdog) say they
// are done a moment before they have left the process. LeakSanitizer's check at exit stops
// every thread of the process, and a thread caught on its way out can crash that check. So a
// test process ends only once the pool is drained and its main thread is the only one left.
inline void waitForOtherThreadsToLeave()
{
    // Destroying the application drains and deletes the pool; without one it may still run.
    if (QThreadPool* pool = QThreadPool::globalInstance())
        pool->waitForDone();
#ifdef Q_OS_LINUX
    const auto threadCount = [] {
        return QDir(QStringLiteral("/proc/self/task"))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
            .size();
    };
    // The deadline only keeps a thread that never ends from holding the run up: the leak check
    // then runs as it always did.
    const QDeadlineTimer deadline(10000);
    while (threadCount() > 1 && !deadline.hasExpired())
        QThread::msleep(1);
#endif
}

// Runs the tests, with whatever application object `run` creates and destroys, then waits
// as above.
template <typename Run> int runThenEndAlone(Run run)
{
    const int result = run();
    waitForOtherThreadsToLeave();
    return result;
}

} // namespace testing

// The main functions of Qt Test (no application object, a QCoreApplication, a QApplication),
// each ending as runThenEndAlone() ends.
#define TEST_MAIN_APPLESS(TestClass)                                                               \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        return testing::runThenEndAlone([&] {                                                      \
            TestClass test;                                                                        \
            return QTest::qExec(&test, argc, argv);                                                \
        });                                                                                        \
    }

#define TEST_MAIN_WITH_APPLICATION(Application, TestClass)                                         \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        return testing::runThenEndAlone([&] {                                                      \
            Application application(argc, argv);                                                   \
            application.setAttribute(Qt::AA_Use96Dpi, true);                                       \
            TestClass test;                                                                        \
            return QTest::qExec(&test, argc, argv);                                                \
        });                                                                                        \
    }

#define TEST_MAIN_GUILESS(TestClass) TEST_MAIN_WITH_APPLICATION(QCoreApplication, TestClass)
#ifdef QT_WIDGETS_LIB
#define TEST_MAIN_WIDGETS(TestClass) TEST_MAIN_WITH_APPLICATION(QApplication, TestClass)
#endif
