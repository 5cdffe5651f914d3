// The workbench stores nothing: a whole scripted session, traced by strace, opens no file for
// writing and creates, renames or removes nothing outside what the platform keeps for itself.

#include "test_main.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The path of the session program, set by the build through a macro.
const char* const kScriptedSession = SCRIPTED_SESSION;

// Starts the session as a separate process, because system calls are traced from outside the
// program.
class TestNothingWritten : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void scriptedSessionWritesNothing();
};

// Everything below `dir`, as paths relative to it.
QStringList contents(const QString& dir)
{
    // Hidden and system entries are included, so dot files and broken links count too. Sorting
    // makes the result independent of the directory's order.
    QStringList paths;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(QDir(dir).relativeFilePath(it.next()));
    paths.sort();
    return paths;
}

void TestNothingWritten::scriptedSessionWritesNothing()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString home = scratch.filePath(QStringLiteral("home"));
    const QString config = scratch.filePath(QStringLiteral("config"));
    const QString cache = scratch.filePath(QStringLiteral("cache"));
    const QString data = scratch.filePath(QStringLiteral("data"));
    const QString state = scratch.filePath(QStringLiteral("state"));
    const QString runtime = scratch.filePath(QStringLiteral("runtime"));
    // The runtime directory is left out, so the session starts without one; its path is allowed
    // below.
    for (const QString& dir : {home, config, cache, data, state})
        QVERIFY(QDir().mkpath(dir));
    // Written by strace, not by the session, so it does not turn up among the traced calls.
    const QString trace = scratch.filePath(QStringLiteral("trace"));

    // Not ours: fontconfig keeps its cache of the fonts it scanned, and Qt makes its runtime
    // directory when none is given.
    const QString fontCache = cache + QStringLiteral("/fontconfig");
    const QStringList allowedPrefixes{fontCache, QStringLiteral("/var/cache/fontconfig"), runtime,
                                      QStringLiteral("/dev/")};

    QProcess session;
    // Starts from the current environment, so that strace is still found, and then points each
    // per-user folder into the scratch directory.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    env.insert(QStringLiteral("XDG_STATE_HOME"), state);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // LeakSanitizer cannot run under a tracer; the session's own test run checks for leaks.
    if (env.contains(QStringLiteral("ASAN_OPTIONS")))
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    session.setProcessEnvironment(env);
    // Relative paths in the trace are resolved against this same directory later.
    session.setWorkingDirectory(scratch.path());
    session.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -f the threads and child processes are followed too, and each line begins with a
    // process number, which the pattern below relies on.
    session.start(QStringLiteral("strace"),
                  {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), trace,
                   QStringLiteral("-e"),
                   QStringLiteral("trace=open,openat,creat,mkdir,mkdirat,rename,renameat,"
                                  "renameat2,unlink,unlinkat,truncate,link,symlink"),
                   QString::fromUtf8(kScriptedSession), QStringLiteral("-silent")});
    QVERIFY2(session.waitForStarted(), "strace is needed (scripts/install-deps installs it)");
    QVERIFY(session.waitForFinished(600000));
    const QByteArray output = session.readAllStandardOutput();
    // strace passes on the exit code of the program it ran, so a failed lesson fails this test as
    // well.
    QVERIFY2(session.exitStatus() == QProcess::NormalExit && session.exitCode() == 0,
             output.constData());

    QFile traceFile(trace);
    QVERIFY(traceFile.open(QIODevice::ReadOnly));
    static const QRegularExpression call(QStringLiteral(
        "^\\d+\\s+(open|openat|creat|mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|"
        "truncate|link|symlink)\\((?:AT_FDCWD, |\\d+, )?\"([^\"]*)\"(.*)$"));
    int opens = 0;
    QStringList written;
    while (!traceFile.atEnd()) {
        const QString line = QString::fromUtf8(traceFile.readLine()).trimmed();
        const QRegularExpressionMatch m = call.match(line);
        if (!m.hasMatch())
            continue;
        const QString name = m.captured(1);
        // Made absolute and cleaned of dot segments, so that the prefix comparison sees the plain
        // path.
        const QString path = QDir::cleanPath(QDir(scratch.path()).absoluteFilePath(m.captured(2)));
        const bool opening = name.startsWith(QLatin1String("open"));
        opens += opening;
        const QString rest = m.captured(3);
        // An open counts as writing by its flags, every other traced call by its name. The call's
        // result is not looked at, so a failed attempt counts too.
        const bool writes = !opening || name == QLatin1String("creat") ||
                            rest.contains(QLatin1String("O_WRONLY")) ||
                            rest.contains(QLatin1String("O_RDWR")) ||
                            rest.contains(QLatin1String("O_CREAT"));
        if (!writes)
            continue;
        const bool allowed = std::any_of(allowedPrefixes.begin(), allowedPrefixes.end(),
                                         [&](const QString& p) { return path.startsWith(p); });
        if (!allowed)
            written.append(line);
    }
    // Without this an empty or unreadable trace would pass as a session that wrote nothing.
    QVERIFY2(opens > 0, "the trace records the session's file accesses");
    QVERIFY2(written.isEmpty(), qPrintable(written.join(QLatin1Char('\n'))));

    // Nothing of ours under the fresh home and the desktop's folders.
    QCOMPARE(contents(home), QStringList{});
    // A second look that does not depend on the trace: it would also find files made by calls that
    // are not in the traced list.
    QCOMPARE(contents(config), QStringList{});
    QCOMPARE(contents(data), QStringList{});
    QCOMPARE(contents(state), QStringList{});
    for (const QString& entry : contents(cache))
        QVERIFY2(entry.startsWith(QLatin1String("fontconfig")), qPrintable(entry));
}

} // namespace

TEST_MAIN_GUILESS(TestNothingWritten)

#include "test_nothing_written.moc"
