// The lesson's HTML pages lie beside the program and may be missing or broken; the title
// picture may fail to load. None of that is the trainee's concern: the workbench starts,
// every exercise works, and no message box tells of it.

#include "lesson.h"

#include "app/html_view.h"
#include "workbench_test_main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>

// The embedded pictures, unregistered and registered again (these macros work outside any
// namespace only).
static void dropEmbeddedPictures()
{
    Q_CLEANUP_RESOURCE(resources);
}

static void registerEmbeddedPictures()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

using namespace reliability;

// How the html folder beside the executable is broken.
enum class Damage { NoFolder, Empty, Unreadable, SymlinkLoop, Directory, Binary, Huge };

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void arrange(Damage damage)
{
    const QString folder = QFileInfo(app::lessonHtmlPath(QStringLiteral("1.htm"))).path();
    QDir(folder).removeRecursively();
    if (damage == Damage::NoFolder)
        return;
    QVERIFY(QDir().mkpath(folder));
    for (const QString& name : {QStringLiteral("1.htm"), QStringLiteral("2.htm")}) {
        const QString path = app::lessonHtmlPath(name);
        switch (damage) {
        case Damage::NoFolder: break;
        case Damage::Empty: writeFile(path, {}); break;
        case Damage::Unreadable:
            // Still readable for root, as on CI: the symlink loop covers that case.
            writeFile(path, "<html><body>x</body></html>");
            QVERIFY(QFile::setPermissions(path, {}));
            break;
        case Damage::SymlinkLoop: QVERIFY(QFile::link(path, path)); break;
        case Damage::Directory: QVERIFY(QDir().mkpath(path)); break;
        case Damage::Binary: {
            QByteArray bytes(64 * 1024, '\0');
            QRandomGenerator generator(7);
            for (char& b : bytes)
                b = static_cast<char>(generator.bounded(256));
            writeFile(path, bytes);
            break;
        }
        case Damage::Huge:
            writeFile(path,
                      "<html><body>" +
                          QByteArray("<p>Распределение канальной нагрузки</p>").repeated(60000) +
                          "</body></html>");
            break;
        }
    }
}

class TestMissingFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void brokenHtmlFilesAreNotReported_data();
    void brokenHtmlFilesAreNotReported();
    void startPageWorksWithoutItsTitlePicture();
    void cleanupTestCase();
};

void TestMissingFiles::brokenHtmlFilesAreNotReported_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::newRow("no html folder") << Damage::NoFolder;
    QTest::newRow("empty files") << Damage::Empty;
#ifndef Q_OS_WIN
    // Windows has no file modes.
    QTest::newRow("mode 000") << Damage::Unreadable;
#endif
    QTest::newRow("symlink loop") << Damage::SymlinkLoop;
    QTest::newRow("directory in place of a file") << Damage::Directory;
    QTest::newRow("binary bytes") << Damage::Binary;
    QTest::newRow("4 MB of HTML") << Damage::Huge;
}

void TestMissingFiles::brokenHtmlFilesAreNotReported()
{
    QFETCH(Damage, damage);
    arrange(damage);
    if (QTest::currentTestFailed())
        return;
    app::Workbench workbench;
    MessageRecorder messages;
    // The session reads both pages at every activation and fails on any message it did not
    // ask for.
    const QStringList failures = runScriptedSession(workbench, messages);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    QVERIFY(showPage(workbench.form1, "TabSheet19"));
    QVERIFY(click(workbench.form1.findChild<QPushButton*>(QStringLiteral("Button785"))));
    QVERIFY(workbench.form3.isVisible());
    QCOMPARE(messages.take(), QStringList{});
}

void TestMissingFiles::startPageWorksWithoutItsTitlePicture()
{
    QVERIFY2(!QImage(QStringLiteral(":/title.jpg")).isNull(), "the title picture is embedded");
    dropEmbeddedPictures();
    const auto restore = qScopeGuard(registerEmbeddedPictures);
    QVERIFY(QImage(QStringLiteral(":/title.jpg")).isNull());

    app::Workbench workbench;
    MessageRecorder messages;
    workbench.form1.resize(1400, 900);
    workbench.form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workbench.form1));
    QVERIFY(showPage(workbench.form1, "TabSheet19"));
    QVERIFY(!workbench.form1.grab().isNull());
    QVERIFY(click(workbench.form1.findChild<QPushButton*>(QStringLiteral("Button786"))));
    QVERIFY(workbench.form2.isVisible());
    QVERIFY(click(workbench.form1.findChild<QPushButton*>(QStringLiteral("Button785"))));
    QVERIFY(workbench.form3.isVisible());
    QCOMPARE(messages.take(), QStringList{});
}

void TestMissingFiles::cleanupTestCase()
{
    QDir(QFileInfo(app::lessonHtmlPath(QStringLiteral("1.htm"))).path()).removeRecursively();
}

} // namespace

WORKBENCH_TEST_MAIN(TestMissingFiles)

#include "test_missing_files.moc"
