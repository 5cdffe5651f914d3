// Draws the lesson's pictures (the start page's title picture and the figures of the theory
// and goal pages), and writes the theory page from its template and the lesson's tables.
#include "art.h"
#include "theory_page.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QtMath>

#include <cstdio>

namespace art {

double ringAngle(double i)
{
    return -90.0 + 360.0 / static_cast<double>(lesson::kStations.size()) * i;
}

QPointF ringPoint(QPointF centre, double rx, double ry, int i)
{
    const double angle = qDegreesToRadians(ringAngle(i));
    return centre + QPointF(rx * qCos(angle), ry * qSin(angle));
}

QFont font(int pixelSize, bool bold, bool italic)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace art

namespace {

// The theory page at build time: needs no display and no fonts.
int writeTheoryPage(const QString& templatePath, const QString& outputPath)
{
    QFile in(templatePath);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(templatePath));
        return 1;
    }
    QString error;
    const QString page = theory::fillTemplate(QString::fromUtf8(in.readAll()), &error);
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

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--theory") == 0)
        return writeTheoryPage(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc != 2) {
        std::fprintf(stderr, "usage: lesson-art <assets folder>\n"
                             "       lesson-art --theory <page template> <page>\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    struct Output {
        const char* path;
        QImage image;
        int quality;
    };
    const Output outputs[] = {
        {"title.jpg", art::titlePicture(1), 85},
        {"title@2x.jpg", art::titlePicture(2), 85},
        {"html/ring.png", art::ringFigure(1), -1},
        {"html/e1_frame.png", art::e1FrameFigure(1), -1},
        {"html/mux_front.png", art::muxFrontFigure(1), -1},
        {"html/channel_route.png", art::channelRouteFigure(1), -1},
        {"html/multiframes.png", art::multiframesFigure(1), -1},
        {"html/link_signal.png", art::linkSignalFigure(1), -1},
        {"html/directions.png", art::directionsFigure(1), -1},
        {"html/loopbacks.png", art::loopbacksFigure(1), -1},
        {"html/ring@2x.png", art::ringFigure(2), -1},
        {"html/e1_frame@2x.png", art::e1FrameFigure(2), -1},
        {"html/mux_front@2x.png", art::muxFrontFigure(2), -1},
        {"html/channel_route@2x.png", art::channelRouteFigure(2), -1},
        {"html/multiframes@2x.png", art::multiframesFigure(2), -1},
        {"html/link_signal@2x.png", art::linkSignalFigure(2), -1},
        {"html/directions@2x.png", art::directionsFigure(2), -1},
        {"html/loopbacks@2x.png", art::loopbacksFigure(2), -1},
    };
    for (const Output& out : outputs) {
        const QString path = assets.filePath(QString::fromLatin1(out.path));
        if (!out.image.save(path, nullptr, out.quality)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s %dx%d\n", qPrintable(path), out.image.width(), out.image.height());
    }
    return 0;
}
