// Draws the lesson's pictures: the start page's title picture and the figures of the
// theory and goal pages.
#include "art.h"

#include <QDir>
#include <QGuiApplication>
#include <QtMath>

#include <cstdio>

namespace art {

QPointF ringPoint(QPointF centre, double rx, double ry, int i)
{
    const double angle = qDegreesToRadians(-90.0 + 72.0 * i);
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

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: lesson-art <assets folder>\n");
        return 2;
    }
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
        {"html/ring@2x.png", art::ringFigure(2), -1},
        {"html/e1_frame@2x.png", art::e1FrameFigure(2), -1},
        {"html/mux_front@2x.png", art::muxFrontFigure(2), -1},
        {"html/channel_route@2x.png", art::channelRouteFigure(2), -1},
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
