// One whole lesson with real gestures: every page, every exercise solved. Run alone it checks
// the session; test_reliability_nothing_written runs it under strace.

#include "lesson.h"
#include "workbench_test_main.h"

#include <QApplication>
#include <QTest>

namespace {

class ScriptedSession : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wholeLesson()
    {
        app::Workbench workbench;
        reliability::MessageRecorder messages;
        const QStringList failures = reliability::runScriptedSession(workbench, messages);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }
};

} // namespace

WORKBENCH_TEST_MAIN(ScriptedSession)

#include "scripted_session.moc"
