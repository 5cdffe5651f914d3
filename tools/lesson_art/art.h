#pragma once

#include "lesson/station.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>

#include <array>

namespace art {

// The letter of the ring's station `i` in the lesson's order, clockwise from the top.
inline QString stationLetter(int i)
{
    return lesson::stationLetter(lesson::kStations[static_cast<std::size_t>(i)]);
}

// The angle in degrees, from the x axis towards y, of place `i` on the ring: station i at
// whole numbers, А at the top, then clockwise; the link after station i at i + 0.5.
double ringAngle(double i);

// Where station `i` sits on an ellipse around `centre`.
QPointF ringPoint(QPointF centre, double rx, double ry, int i);

QFont font(int pixelSize, bool bold = false, bool italic = false);

QImage titlePicture(int scale);
// The figures of the HTML pages, `scale` image pixels per page pixel: 1, and 2 for the
// "@2x" files that the HTML view shows on high-density screens.
QImage ringFigure(int scale);
QImage e1FrameFigure(int scale);
QImage muxFrontFigure(int scale);
QImage channelRouteFigure(int scale);
QImage multiframesFigure(int scale);
QImage linkSignalFigure(int scale);
QImage directionsFigure(int scale);
QImage loopbacksFigure(int scale);

} // namespace art
