#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>

#include <array>

namespace art {

// The ring's five stations in the lesson's order, clockwise from the top.
inline const std::array<QString, 5> kStations{QStringLiteral("А"), QStringLiteral("Б"),
                                              QStringLiteral("В"), QStringLiteral("Г"),
                                              QStringLiteral("Д")};

// Where station `i` sits on an ellipse around `centre`: А at the top, then clockwise.
QPointF ringPoint(QPointF centre, double rx, double ry, int i);

QFont font(int pixelSize, bool bold = false, bool italic = false);

QImage titlePicture();
QImage ringFigure();
QImage e1FrameFigure();
QImage muxFrontFigure();
QImage channelRouteFigure();

} // namespace art
