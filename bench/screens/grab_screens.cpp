// Grabs every page and station tab of the main window and both side windows, at the stored
// size and at 1920 × 1200, into PNG files; or compares two such sets pixel by pixel.
//   grab_screens OUT_DIR
//   grab_screens --compare A_DIR B_DIR
#include "app/workbench.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>

#include <cstdio>
#include <utility>

namespace {

// Any fixed seed: the knowledge test then shows the same question in every build.
constexpr std::uint64_t kQuizSeed = 20240917;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

bool save(QWidget* widget, const QDir& dir, const QString& name)
{
    // A tab switch or a resize leaves layout and repaint events in the queue; handling them here
    // lets the grab show the new state.
    QCoreApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    // The file format follows from the .png suffix. A failed write is reported and returned as
    // false, which the callers gather in their own result while they go on with the next picture.
    if (!widget->grab().save(path)) {
        out() << "cannot write " << path << Qt::endl;
        return false;
    }
    return true;
}

// The window in front and active, so that every grab sees the same colour group.
bool showActive(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    // The window system activates a window some time after the request, so this runs the event
    // loop until it has happened or the wait times out.
    if (QTest::qWaitForWindowActive(window))
        return true;
    out() << "window " << window->objectName() << " did not become active" << Qt::endl;
    return false;
}

// Every page of PageControl1 as the trainee selects it, and on the pages with station tabs
// every station.
bool grabMainWindow(TForm1& form1, const QDir& dir)
{
    auto* pages = form1.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    bool ok = true;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QWidget* page = pages->widget(i);
        const QString name = page->objectName();
        QTabWidget* stations = nullptr;
        // The first name found wins, and findChild also searches deeper levels. A page with
        // neither tab widget leaves the pointer null and gets one picture under its own name; a
        // page with two stations gets two, ending in -0 and -1.
        for (const char* inner : {"PageControl2", "PageControl3"})
            if (!stations)
                stations = page->findChild<QTabWidget*>(QString::fromLatin1(inner));
        if (!stations) {
            ok &= save(&form1, dir, name);
            continue;
        }
        for (int s = 0; s < stations->count(); ++s) {
            stations->setCurrentIndex(s);
            ok &= save(&form1, dir, name + QLatin1Char('-') + QString::number(s));
        }
        stations->setCurrentIndex(0);
    }
    // Indexes count from zero, so the window is left on its third page, whichever page was grabbed
    // last.
    pages->setCurrentIndex(2);
    return ok;
}

// Returns 0 when every window became active and every picture was written, else 2. A directory
// that cannot be made ends the run at once; other failures are remembered in `ok` while the
// remaining grabs go on.
int grab(const QString& outDir)
{
    app::Workbench workbench([] { return kQuizSeed; });
    // Waiting for the pages runs the event loop, which lets the window go on building them after
    // it is shown. The page search in grabMainWindow needs them in place.
    bool ok = showActive(&workbench.form1) &&
              QTest::qWaitFor([&workbench] { return workbench.form1.pagesBuilt(); });
    const std::pair<QWidget*, QString> sideWindows[] = {
        {&workbench.form2, QStringLiteral("TForm2")},
        {&workbench.form3, QStringLiteral("TForm3")},
        {&workbench.overview(), QStringLiteral("Overview")}};
    // The stored size has to come first: the second round resizes the windows and nothing sets
    // them back.
    for (const bool large : {false, true}) {
        QDir dir(outDir);
        const QString sizeName = large ? QStringLiteral("1920x1200") : QStringLiteral("stored");
        if (!dir.mkpath(sizeName))
            return 2;
        // This moves `dir` itself into the subdirectory. It is made from outDir in each round,
        // otherwise the second set would land inside the first.
        dir.cd(sizeName);
        if (large)
            workbench.form1.resize(1920, 1200);
        // The side windows of the round before took the activation, so the main window has to win
        // it back.
        ok &= showActive(&workbench.form1);
        ok &= grabMainWindow(workbench.form1, dir);
        for (const auto& [window, name] : sideWindows) {
            if (large)
                window->resize(1920, 1200);
            ok &= showActive(window);
            ok &= save(window, dir, name);
        }
    }
    return ok ? 0 : 2;
}

// Paths are relative to `root`, such as stored/TForm2.png, so that the same picture has the same
// name in both sets. Sorting gives the report a fixed order, which the directory iterator does not
// promise.
QStringList pngFiles(const QString& root)
{
    QStringList files;
    QDirIterator it(root, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Reports every file that is missing on one side or whose pixels differ.
int compare(const QString& a, const QString& b)
{
    const QStringList inA = pngFiles(a);
    const QStringList inB = pngFiles(b);
    int differing = 0;
    // This pass finds what is in B alone; the pass over A below handles the rest, so no file is
    // counted twice.
    for (const QString& file : inB)
        if (!inA.contains(file)) {
            out() << "only in " << b << ": " << file << Qt::endl;
            ++differing;
        }
    for (const QString& file : inA) {
        if (!inB.contains(file)) {
            out() << "only in " << a << ": " << file << Qt::endl;
            ++differing;
            continue;
        }
        // Both images are brought to 32 bits a pixel, whatever format the files were read in,
        // because the loop below reads their rows as QRgb.
        const QImage x = QImage(QDir(a).filePath(file)).convertToFormat(QImage::Format_ARGB32);
        const QImage y = QImage(QDir(b).filePath(file)).convertToFormat(QImage::Format_ARGB32);
        // The pixel loop uses the width and height of `x` for both images, so unequal sizes must
        // not reach it.
        if (x.size() != y.size()) {
            out() << "differs: " << file << " (size " << x.width() << "x" << x.height()
                  << " against " << y.width() << "x" << y.height() << ")" << Qt::endl;
            ++differing;
            continue;
        }
        // The count rises for differing pixels alone, and the first of them in row order sets
        // `first`. With differences at column 5 of row 0 and column 2 of row 1, it ends at 2
        // pixels, the first at 5,0.
        qsizetype pixels = 0;
        QPoint first;
        for (int row = 0; row < x.height(); ++row) {
            const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
            const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
            for (int col = 0; col < x.width(); ++col)
                if (p[col] != q[col] && pixels++ == 0)
                    first = {col, row};
        }
        if (pixels > 0) {
            out() << "differs: " << file << " (" << pixels << " pixels, the first at " << first.x()
                  << "," << first.y() << ")" << Qt::endl;
            ++differing;
        }
    }
    out() << inA.size() << " files compared, " << differing << " differ" << Qt::endl;
    // 1 means that the sets differ, which a script can tell from the 2 of a wrong call or a failed
    // grab.
    return differing == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList args = application.arguments().mid(1);
    if (args.size() == 3 && args[0] == QLatin1String("--compare"))
        return compare(args[1], args[2]);
    if (args.size() != 1) {
        std::fputs("usage: grab_screens OUT_DIR | grab_screens --compare A_DIR B_DIR\n", stderr);
        return 2;
    }
    app::setUpApplication(application);
    return grab(args[0]);
}
