// The start page's title picture: the lesson's title over a night-blue scene with the
// multiplexer rack of a station and the fibre ring of the five stations.
#include "art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

namespace art {
namespace {

// The size in drawing units. The coordinates below are fixed for this canvas, whatever scale
// titlePicture is asked for.
constexpr QSize kSize{1270, 716};

const QColor kWave1{255, 170, 60}; // transmit clockwise
const QColor kWave2{70, 210, 255}; // transmit anticlockwise
const QColor kTitleWhite{245, 248, 255};

void drawBackground(QPainter& p)
{
    // Paints the whole canvas, so it has to run before the other parts, which it would otherwise
    // cover.
    QLinearGradient sky(0, 0, 0, kSize.height());
    sky.setColorAt(0.0, QColor(6, 14, 40));
    sky.setColorAt(0.55, QColor(10, 32, 72));
    sky.setColorAt(1.0, QColor(4, 20, 44));
    p.fillRect(QRect(QPoint(0, 0), kSize), sky);

    // A faint circuit-board grid with a glow behind the ring.
    p.setPen(QPen(QColor(80, 140, 220, 22), 1));
    for (int x = 0; x < kSize.width(); x += 32)
        p.drawLine(x, 0, x, kSize.height());
    for (int y = 0; y < kSize.height(); y += 32)
        p.drawLine(0, y, kSize.width(), y);
    QRadialGradient glow(QPointF(860, 470), 420);
    // The glow reaches zero opacity at its radius of 420 and stays there beyond it, so filling the
    // full canvas leaves no visible edge.
    glow.setColorAt(0.0, QColor(40, 120, 220, 90));
    glow.setColorAt(1.0, QColor(40, 120, 220, 0));
    p.fillRect(QRect(QPoint(0, 0), kSize), glow);

    // Stars of light: data in flight.
    QRandomGenerator random(20);
    // The generator's seed is fixed, so the stars do not change from run to run. An extra draw
    // inside the loop would shift those that follow.
    for (int i = 0; i < 260; ++i) {
        const QPointF at(random.bounded(kSize.width()), random.bounded(kSize.height()));
        const int alpha = 30 + random.bounded(120);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 210, 255, alpha));
        p.drawEllipse(at, 1.1, 1.1);
    }
}

void glowStroke(QPainter& p, const QPainterPath& path, const QColor& colour, double width)
{
    p.setBrush(Qt::NoBrush);
    // Goes from the widest stroke to the narrowest: for a width of 2.4 the faint layers are 17.28,
    // 12.96 and 8.64 wide, and the opaque core of 2.4 comes last. In the reverse order the haze
    // would lie over the core.
    for (int i = 4; i >= 1; --i) {
        QColor c = colour;
        c.setAlpha(i == 1 ? 255 : 40);
        p.setPen(QPen(c, width * (i == 1 ? 1.0 : i * 1.8), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
    }
}

void drawRack(QPainter& p)
{
    const QRectF rack(70, 300, 250, 390);
    QLinearGradient body(rack.topLeft(), rack.topRight());
    body.setColorAt(0, QColor(38, 44, 56));
    body.setColorAt(0.5, QColor(58, 66, 82));
    body.setColorAt(1, QColor(30, 34, 44));
    p.setPen(QPen(QColor(110, 120, 140), 2));
    p.setBrush(body);
    p.drawRoundedRect(rack, 6, 6);
    // Rails with mounting holes.
    for (double x : {rack.left() + 10, rack.right() - 22}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 98, 114));
        // Both rails are 12 wide and stand 10 in from the sides: the right one starts at 22 from
        // the edge and ends at 10 from it.
        p.drawRect(QRectF(x, rack.top() + 10, 12, rack.height() - 20));
        p.setBrush(QColor(20, 22, 28));
        for (double y = rack.top() + 18; y < rack.bottom() - 14; y += 16)
            p.drawRect(QRectF(x + 4, y, 4, 6));
    }
    const QRectF inner(rack.left() + 26, rack.top() + 14, rack.width() - 52, rack.height() - 28);
    QRandomGenerator random(7);
    double y = inner.top();
    // Units from the top: a patch panel, two multiplexers, a power shelf.
    const struct {
        double height;
        int kind; // 0 patch panel, 1 multiplexer, 2 power
    } units[] = {{40, 0}, {128, 1}, {128, 1}, {46, 2}};
    // With gaps of 8 the units take 40 + 128 + 128 + 46 + 3 × 8 = 366 from y = 314 and end at 680,
    // just above the rack's lower edge at 690. A further or taller unit would not fit without
    // changing the rack.
    for (const auto& unit : units) {
        const QRectF u(inner.left(), y, inner.width(), unit.height);
        QLinearGradient face(u.topLeft(), u.bottomLeft());
        face.setColorAt(0, QColor(168, 172, 180));
        face.setColorAt(1, QColor(120, 126, 136));
        p.setPen(QPen(QColor(30, 30, 36), 1.5));
        p.setBrush(face);
        p.drawRect(u);
        if (unit.kind == 0) {
            for (int i = 0; i < 12; ++i) {
                const QRectF port(u.left() + 8 + i * 14.5, u.top() + 14, 10, 12);
                p.setBrush(QColor(30, 34, 40));
                p.drawRect(port);
                p.setBrush(i % 3 == 0 ? kWave1 : kWave2);
                p.setPen(Qt::NoPen);
                p.drawEllipse(port.center() + QPointF(0, 9), 1.6, 1.6);
                // Brings back the outline that the light had switched off, so the next port is
                // drawn with its border.
                p.setPen(QPen(QColor(30, 30, 36), 1.5));
            }
        } else if (unit.kind == 1) {
            // Sixteen card slots, the CPU card and the power card.
            const double slotWidth = (u.width() - 16) / 19.0;
            // Eighteen cards share nineteen widths, because the last one is double: 17 + 2 = 19.
            for (int s = 0; s < 18; ++s) {
                const double w = s == 17 ? slotWidth * 2 : slotWidth;
                const QRectF card(u.left() + 4 + s * slotWidth, u.top() + 16, w - 1.5,
                                  u.height() - 22);
                // The last two cards are always fitted, and the short-circuit draws no random
                // number for them. The draws come from one seeded sequence, so another call here
                // changes the cards and lights after it.
                const bool fitted = s >= 16 || random.bounded(10) < 8;
                p.setPen(QPen(QColor(40, 40, 48), 1));
                p.setBrush(fitted ? QColor(196, 200, 206) : QColor(70, 74, 82));
                p.drawRect(card);
                if (fitted) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(random.bounded(6) == 0 ? QColor(255, 60, 40) : QColor(40, 255, 90));
                    p.drawEllipse(QPointF(card.center().x(), card.top() + 8), 2.2, 2.2);
                    p.setBrush(QColor(60, 64, 72));
                    for (int k = 0; k < 4; ++k)
                        p.drawRect(
                            QRectF(card.left() + 2, card.top() + 24 + k * 18, card.width() - 4, 9));
                }
            }
            p.setPen(QColor(20, 30, 60));
            p.setFont(font(11, true));
            // Both captions use the same strip of 16 at the top of the unit, one aligned left and
            // one right; the cards begin right below it.
            p.drawText(QRectF(u.left() + 4, u.top(), u.width() - 8, 16),
                       Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ВЕКТА-ЛС"));
            p.setFont(font(9));
            p.drawText(QRectF(u.left() + 4, u.top(), u.width() - 8, 16),
                       Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("PDH  4×E1"));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 255, 90));
            p.drawEllipse(QPointF(u.left() + 16, u.center().y()), 3, 3);
            p.setBrush(QColor(50, 54, 62));
            for (int i = 0; i < 9; ++i)
                p.drawRect(QRectF(u.left() + 40 + i * 14, u.top() + 10, 8, u.height() - 20));
        }
        y += unit.height + 8;
    }
    // Patch cords from the patch panel out towards the ring.
    const QPointF start(inner.left() + 30, inner.top() + 34);
    // The cords leave the panel at x = 126 and 184 and end at 590 and 608, by the ring's left
    // side, whose outer ellipse reaches 860 - 257 = 603. The ring is drawn later and covers any
    // overlap.
    for (int i = 0; i < 2; ++i) {
        QPainterPath cord(start + QPointF(i * 58, 0));
        cord.cubicTo(QPointF(260 + i * 30, 250), QPointF(460, 270 + i * 30),
                     QPointF(590 + i * 18, 420 + i * 14));
        glowStroke(p, cord, i == 0 ? kWave1 : kWave2, 2.2);
    }
}

void drawStation(QPainter& p, QPointF at, const QString& letter, bool node)
{
    // The point given is the centre of the box. The halo is painted before the box, so that it
    // shows only around it; the node flag changes nothing but the face's colours.
    const QRectF box(at.x() - 46, at.y() - 30, 92, 60);
    QRadialGradient halo(at, 80);
    halo.setColorAt(0, QColor(120, 200, 255, 110));
    halo.setColorAt(1, QColor(120, 200, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(at, 80, 80);

    QLinearGradient face(box.topLeft(), box.bottomLeft());
    face.setColorAt(0, node ? QColor(255, 220, 150) : QColor(220, 236, 255));
    face.setColorAt(1, node ? QColor(214, 150, 60) : QColor(140, 170, 210));
    p.setPen(QPen(QColor(20, 30, 60), 2));
    p.setBrush(face);
    p.drawRoundedRect(box, 10, 10);
    // A tiny shelf with its LEDs.
    p.setBrush(QColor(40, 48, 64));
    p.drawRect(QRectF(box.left() + 10, box.bottom() - 18, box.width() - 20, 10));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(i == 4 ? kWave1 : QColor(60, 255, 110));
        p.drawEllipse(QPointF(box.left() + 18 + i * 11, box.bottom() - 13), 2, 2);
    }
    p.setPen(QColor(14, 22, 48));
    p.setFont(font(30, true));
    // The letter's area ends 40 below the box's top and the little shelf starts at 42, so the two
    // do not touch.
    p.drawText(QRectF(box.left(), box.top() + 2, box.width(), 38), Qt::AlignCenter, letter);
}

void drawRing(QPainter& p)
{
    const QPointF centre(860, 488);
    const double rx = 250;
    const double ry = 158;
    // Two fibres of light: the outer one carries the clockwise wavelength, the inner one
    // the anticlockwise, as each link of the ring does in one fibre.
    for (int lane = 0; lane < 2; ++lane) {
        // Moves the lanes 7 out and 7 in from the nominal ellipse, giving radii of 257 × 165 and
        // 243 × 151.
        const double d = lane == 0 ? 7 : -7;
        QPainterPath ring;
        ring.addEllipse(centre, rx + d, ry + d);
        glowStroke(p, ring, lane == 0 ? kWave1 : kWave2, 2.4);
    }
    // Pulses travelling in both directions.
    for (int k = 0; k < 20; ++k) {
        // Twenty steps of 18 degrees close the circle, and alternate pulses take alternate lanes,
        // so each lane has one every 36 degrees. On screen y grows downwards, so a growing angle
        // runs clockwise.
        const double angle = qDegreesToRadians(-80.0 + k * 18.0);
        const bool clockwise = k % 2 == 0;
        // Must match the lanes' offset above, or the pulses would leave their lines.
        const double d = clockwise ? 7 : -7;
        const QPointF at = centre + QPointF((rx + d) * qCos(angle), (ry + d) * qSin(angle));
        QRadialGradient pulse(at, 9);
        const QColor c = clockwise ? kWave1 : kWave2;
        pulse.setColorAt(0, QColor(255, 255, 255, 240));
        pulse.setColorAt(0.4, c);
        pulse.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(pulse);
        p.drawEllipse(at, 9, 9);
    }
    // Stations come after the lanes and pulses and hide them where they meet. They use the nominal
    // radii, between the two lanes, and the first is drawn as the node.
    for (int i = 0; i < 5; ++i)
        drawStation(p, ringPoint(centre, rx, ry, i), stationLetter(i), i == 0);
    // The wavelengths, as a legend under the ring's top.
    p.setFont(font(17, true));
    const QPointF legend(centre.x() - 112, centre.y() - 24);
    p.setPen(QPen(kWave1, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(legend, legend + QPointF(34, 0));
    p.setPen(kTitleWhite);
    p.drawText(legend + QPointF(44, 6), QStringLiteral("λ = 1,5 мкм"));
    p.setPen(QPen(kWave2, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(legend + QPointF(0, 30), legend + QPointF(34, 30));
    p.setPen(kTitleWhite);
    p.drawText(legend + QPointF(44, 36), QStringLiteral("λ = 1,3 мкм"));
    p.setFont(font(14));
    p.setPen(QColor(190, 210, 240));
    // The channel and direction counts are plain text here, not counted from the lesson's tables,
    // so a change of the plan has to be made here by hand.
    p.drawText(QRectF(centre.x() - 150, centre.y() + 32, 300, 40), Qt::AlignCenter,
               QStringLiteral("88 каналов · 3 направления\nE1 2048 кбит/с"));
}

void drawTitle(QPainter& p)
{
    const int w = kSize.width();
    // Each line is drawn twice: first a translucent black copy, 3 right and 3 down, then the
    // coloured text over it as its shadowed face.
    auto line = [&](const QString& text, const QFont& f, int y, const QColor& colour) {
        p.setFont(f);
        p.setPen(QColor(0, 0, 0, 150));
        p.drawText(QRect(3, y + 3, w, 80), Qt::AlignHCenter | Qt::AlignTop, text);
        p.setPen(colour);
        p.drawText(QRect(0, y, w, 80), Qt::AlignHCenter | Qt::AlignTop, text);
    };
    line(QStringLiteral("ЛАБОРАТОРНО-ПРАКТИЧЕСКОЕ ЗАНЯТИЕ"), font(24, true), 34,
         QColor(150, 200, 255));
    line(QStringLiteral("Распределение канальной нагрузки"), font(60, true), 76, kTitleWhite);
    line(QStringLiteral("в сети PDH"), font(60, true), 146, QColor(255, 196, 96));
    line(QStringLiteral("режим offline"), font(26, false, true), 222, QColor(200, 220, 245));
    // A thin rule under the title.
    QLinearGradient rule(w / 2 - 300, 0, w / 2 + 300, 0);
    // The rule is clear at both ends and brightest in the middle. The gradient spans the same 600
    // units as the strip filled below, so the two must change together.
    rule.setColorAt(0, QColor(120, 190, 255, 0));
    rule.setColorAt(0.5, QColor(120, 190, 255, 220));
    rule.setColorAt(1, QColor(120, 190, 255, 0));
    p.fillRect(QRectF(w / 2 - 300, 264, 600, 2), rule);
}

} // namespace

QImage titlePicture(int scale)
{
    // The pixels grow with the scale while the coordinates stay the same: a scale of 2 gives 2540
    // × 1432 pixels for a canvas of 1270 × 716. The ratio is set before the painter opens, so that
    // it draws in canvas units. The scale must be at least 1.
    QImage image(kSize * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The order is the layering. The background comes first, also because a new image's pixels are
    // undefined until painted; the ring follows the rack to lie over its cords.
    drawBackground(p);
    drawRack(p);
    drawRing(p);
    drawTitle(p);
    return image;
}

} // namespace art
