#pragma once

#include "lesson/station.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include <array>
#include <vector>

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

// A figure of the HTML pages: "name.png", and "name@2x.png" that the HTML view shows on
// high-density screens; the text a screen reader reads in its place; its caption.
struct Figure {
    const char* name;
    QSize size;                            // in page pixels
    QImage (*draw)(QSize size, int scale); // `scale` image pixels per page pixel
    QString alt;
    QString title; // the caption's first sentence
    QString note;  // the rest of the caption, if any
};

// Every figure, in the order the theory shows them.
const std::vector<Figure>& figures();

} // namespace art
