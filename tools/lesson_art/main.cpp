// Draws the lesson's pictures (the start page's title picture and the figures of the theory
// and goal pages), and writes the theory page from its template and the lesson's tables.
#include "art.h"
#include "page_template.h"
#include "theory_page.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QtMath>

#include <cstdio>
#include <optional>

namespace art {

// Degrees for a picture whose y axis points down: index 0 gives -90, the top of the ring, and
// growing angles run clockwise. With five stations the step is 72, so index 1 lies at -18. A
// fractional index gives a place between two stations.
double ringAngle(double i)
{
    return -90.0 + 360.0 / static_cast<double>(lesson::kStations.size()) * i;
}

// The angle is the parameter of an ellipse, not a true bearing: when rx and ry differ, a line from
// the centre to the point does not run at exactly ringAngle(i).
QPointF ringPoint(QPointF centre, double rx, double ry, int i)
{
    const double angle = qDegreesToRadians(ringAngle(i));
    return centre + QPointF(rx * qCos(angle), ry * qSin(angle));
}

QFont font(int pixelSize, bool bold, bool italic)
{
    QFont f(QStringLiteral("Liberation Sans"));
    // Set in pixels, not points, so that the text keeps its proportion to the drawing whatever the
    // resolution of the paint device.
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace art

namespace {

// An empty optional means that the file could not be opened, while an empty file gives an empty
// string. The message is printed here, so callers only have to return their exit code.
std::optional<QString> readText(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return std::nullopt;
    }
    return QString::fromUtf8(in.readAll());
}

int writePage(const QString& page, const QString& error, const QString& templatePath,
              const QString& outputPath)
{
    // Tested before the output is opened, because opening truncates it: after a template error the
    // page of an earlier run stays as it was.
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(templatePath), qPrintable(error));
        return 1;
    }
    QFile out(outputPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(page.toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(outputPath));
        return 1;
    }
    return 0;
}

// The theory page at build time: needs no display and no fonts.
int writeTheoryPage(const QString& templatePath, const QString& outputPath)
{
    const std::optional<QString> text = readText(templatePath);
    if (!text)
        return 1;
    QString error;
    QString page = theory::fillTemplate(*text, &error);
    // Styles go in after the filling, so that the rules also reach tags which the filling brought
    // in. inlineStyles sets the error but does not clear it, hence the test before the call.
    if (error.isEmpty())
        page = theory::inlineStyles(page, &error);
    return writePage(page, error, templatePath, outputPath);
}

// The goal page, whose references to the theory follow the theory's template.
int writeGoalPage(const QString& templatePath, const QString& theoryTemplatePath,
                  const QString& outputPath)
{
    // Both files are read before either is tested, so one run reports both when neither can be
    // opened.
    const std::optional<QString> text = readText(templatePath);
    const std::optional<QString> theoryText = readText(theoryTemplatePath);
    if (!text || !theoryText)
        return 1;
    QString error;
    const QString page = theory::fillGoalTemplate(*text, *theoryText, &error);
    return writePage(page, error, templatePath, outputPath);
}

} // namespace

// The mode follows from the argument count together with the flag. Both page modes return before
// the application object is made, which lets them run without a display. The exit code is 2 for
// wrong usage, 1 for a failed read, fill or write, and 0 otherwise.
int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--theory") == 0)
        return writeTheoryPage(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 5 && qstrcmp(argv[1], "--goal") == 0)
        return writeGoalPage(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                             QString::fromLocal8Bit(argv[4]));
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: lesson-art <assets folder>\n"
                     "       lesson-art --theory <page template> <page>\n"
                     "       lesson-art --goal <page template> <theory page template> <page>\n");
        return 2;
    }
    // Must exist before the pictures are drawn, since Qt's fonts need a running QGuiApplication.
    QGuiApplication application(argc, argv);
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    struct Output {
        QString path;
        QImage image;
        int quality;
    };
    std::vector<Output> outputs{
        {QStringLiteral("title.jpg"), art::titlePicture(1), 85},
        {QStringLiteral("title@2x.jpg"), art::titlePicture(2), 85},
    };
    for (const art::Figure& figure : art::figures())
        for (int scale : {1, 2})
            outputs.push_back({QStringLiteral("html/%1%2.png")
                                   .arg(QString::fromLatin1(figure.name),
                                        scale == 1 ? QString() : QStringLiteral("@2x")),
                               figure.draw(figure.size, scale), -1});
    for (const Output& out : outputs) {
        const QString path = assets.filePath(out.path);
        // With no format given, QImage takes it from the file's suffix. It creates no folders, so
        // the html folder must already stand in the assets folder. The first failure ends the run
        // and leaves the files saved before it.
        if (!out.image.save(path, nullptr, out.quality)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s %dx%d\n", qPrintable(path), out.image.width(), out.image.height());
    }
    return 0;
}
