// Figures of the theory page: plain line drawings on white, sized for the HTML view.
#include "art.h"
#include "lesson/card_catalogue.h"
#include "lesson/cell.h"
#include "lesson/channel_plan.h"
#include "lesson/field_cells.h"
#include "lesson/wavelength_check.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QtMath>

namespace art {
namespace {

// In the ring and link signal figures kWave1 marks λ1 and kWave2 marks λ2, both in the strokes and
// in their legends. The other figures borrow the same two as plain accents, for the rows of the
// multiframes or the paths of the loopbacks, so a new value recolours those as well.
const QColor kInk{20, 30, 70};
const QColor kWave1{200, 90, 0};
const QColor kWave2{0, 110, 190};
const QColor kShade{225, 235, 250};

// `size` in pixels of the page, `scale` image pixels each; drawing stays in page pixels.
QImage canvas(QSize size, int scale)
{
    // A figure of 720 × 440 at scale 2 becomes an image of 1440 × 880 with a ratio of 2, and a
    // painter opened on it still counts 720 × 440. The ratio has to be set before the painter is
    // opened, since the painter takes its scaling from the image at that moment.
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    // A new QImage holds undefined pixels, and the figures paint only their own shapes and texts,
    // so the white ground has to come from here.
    image.fill(Qt::white);
    return image;
}

// The physical wavelength of a field's text: "1,5" is the 1,55 µm window, "1,3" the 1,31 µm one.
QString micrometres(const char* fieldText)
{
    // Only the exact text "1,5" gives 1,55; every other text falls through to 1,31. The function
    // therefore relies on the link table using just these two field texts.
    return qstrcmp(fieldText, "1,5") == 0 ? QStringLiteral("1,55") : QStringLiteral("1,31");
}

// The wavelengths of the ring figure, as the theory writes them.
QString ringWavelengths()
{
    // Clockwise from А is what А transmits on its first link.
    const lesson::Link& first = lesson::kLinks.front();
    // The four texts go in through one arg call, which fills the places in a single pass. With a
    // first link that transmits "1,5" and receives "1,3" the result starts "λ1 = 1,55 мкм («1,5»),
    // λ2 = 1,31 мкм («1,3»)".
    return QStringLiteral("λ1 = %1 мкм («%2»), λ2 = %3 мкм («%4») или наоборот")
        .arg(micrometres(first.transmit), QString::fromUtf8(first.transmit),
             micrometres(first.receive), QString::fromUtf8(first.receive));
}

// Shared by the drawing and its alternative text, so that both say the same. 16 frames of 125 µs
// make the 2 ms. It ends with its own full stop, and multiframesAlt adds none after it.
QString multiframesNote()
{
    return QStringLiteral("Оба по 16 циклов (2 мс), но их начала не обязаны совпадать.");
}

// Drawn under the figure and repeated in linkSignalAlt, which puts the full stop after it; one
// added here would be doubled there.
QString linkSignalNote()
{
    return QStringLiteral("одно волокно; в каждую сторону — два потока E1 в одном линейном "
                          "сигнале; свет: импульс — пауза");
}

// The three directions as the directions figure names them.
std::array<QString, 3> directionPaths()
{
    // The order is fixed: directionsFigure takes the names by index and pairs each with a start
    // station, a number of steps and a colour. A name moved here would end up beside another
    // direction's arrow.
    return {QStringLiteral("«А-В»: А → Б (транзит) → В"),
            QStringLiteral("«Б-Г»: Б → В (транзит) → Г"), QStringLiteral("«А-Д»: А → Д напрямую")};
}

// What each loopback does, as the loopbacks figure says it under its panel.
QString loopbackNote(bool remote)
{
    // The text has no full stop of its own, because loopbacksAlt sets it inside longer sentences
    // and punctuates there. In the figure it wraps within a strip 410 wide and 36 high, which
    // limits its length.
    return remote ? QStringLiteral("сигнал из линии возвращается в линию: удалённая сторона "
                                   "проверяет линию и тракт")
                  : QStringLiteral("свой сигнал возвращается на свой приём: проверка своего "
                                   "оборудования без линии");
}

// "8АК, слот 1, порт 0", "0,0 КИ 1": a cell as the route figure labels it.
QString routeCellName(const lesson::Cell& c)
{
    // The two numbers of a cell mean different things by its kind: in an aggregate cell `row` is
    // the port and `index` the timeslot, in a card's cell `row` is the slot and `index` the port.
    if (c.kind == lesson::Cell::Kind::Aggregate)
        return lesson::aggregatePortName(c.row) + QStringLiteral(" КИ ") + QString::number(c.index);
    return lesson::cardName(lesson::cardOf(c)) +
           QStringLiteral(", слот %1, порт %2").arg(c.row).arg(c.index);
}

// The frames by which the signalling multiframe of the multiframes figure starts later than
// the CRC-4 one: any offset may occur.
constexpr int kSignallingOffset = 5;

// Render hints belong to the painter and not to the image, so each figure calls this on its own
// painter before it draws.
void begin(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// Works from the unit vector `u` along the arrow and its normal `n`: the base lies 12 back from
// the tip and reaches 5 to either side. For a tip at (100, 50) coming from (60, 50), u is (1, 0)
// and n is (0, 1), which gives the corners (100, 50), (88, 55) and (88, 45). `tip` and `from` must
// differ, since their distance is the divisor.
void arrowHead(QPainter& p, QPointF tip, QPointF from, const QColor& colour)
{
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    const QPointF pts[3] = {tip, tip - u * 12 + n * 5, tip - u * 12 - n * 5};
    // The painter is left with no pen and with a brush of the arrow's colour. Callers have to set
    // a pen again before they draw lines or text, which would otherwise not appear, and a brush
    // before an outline that is to stay hollow.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(pts, 3);
}

// `width` affects only the shaft; the head keeps its fixed size. The state that arrowHead leaves
// behind passes on to the caller.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width = 2)
{
    p.setPen(QPen(colour, width));
    p.drawLine(from, to);
    arrowHead(p, to, from, colour);
}

// Paints from back to front: the two lanes with their heads first, then the station boxes, whose
// opaque fill hides the lanes beneath them, and last the link names and the legend in the middle.
QImage ringFigure(QSize size, int scale)
{
    QImage image = canvas(size, scale);
    QPainter p(&image);
    begin(p);
    const QPointF centre(360, 225);
    const double rx = 250;
    const double ry = 150;
    // Outer lane: transmission clockwise (λ1); inner lane: anticlockwise (λ2).
    for (int lane = 0; lane < 2; ++lane) {
        // The lanes lie 9 outside and 9 inside the ring on which the stations sit, so their
        // half-axes are 259 × 159 and 241 × 141.
        const double d = lane == 0 ? 9 : -9;
        const QColor c = lane == 0 ? kWave1 : kWave2;
        p.setPen(QPen(c, 2));
        // On the second pass the brush still holds the first lane's colour from arrowHead, and
        // without this the inner ellipse would be filled with it.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, rx + d, ry + d);
        for (int i = 0; i < 5; ++i) {
            // Each head sits at the middle of a link and points along the curve: it starts at the
            // middle angle and has its tip 4 degrees further on. Angles grow clockwise because y
            // runs downwards, so the outer lane adds the 4 degrees and the inner one subtracts
            // them.
            const double mid = ringAngle(i + 0.5);
            const double a = qDegreesToRadians(mid);
            const double b = qDegreesToRadians(lane == 0 ? mid + 4 : mid - 4);
            const QPointF from = centre + QPointF((rx + d) * qCos(a), (ry + d) * qSin(a));
            const QPointF tip = centre + QPointF((rx + d) * qCos(b), (ry + d) * qSin(b));
            arrowHead(p, tip, from, c);
        }
    }
    for (int i = 0; i < 5; ++i) {
        const QPointF at = ringPoint(centre, rx, ry, i);
        p.setPen(QPen(kInk, 2));
        p.setBrush(i == 0 ? QColor(255, 236, 200) : kShade);
        // The box is centred on the station's point. The name takes the strip from 2 to 30 below
        // its top edge and the role the strip from 24 to 46; the two overlap a little, but each
        // text is centred in its own.
        const QRectF box(at.x() - 58, at.y() - 24, 116, 48);
        p.drawRoundedRect(box, 8, 8);
        p.setFont(font(17, true));
        p.drawText(box.adjusted(0, 2, 0, -18), Qt::AlignCenter,
                   QStringLiteral("Станция ") + stationLetter(i));
        p.setFont(font(12));
        p.drawText(box.adjusted(0, 24, 0, -2), Qt::AlignCenter,
                   lesson::stationRole(lesson::kStations[static_cast<std::size_t>(i)]).toLower());
    }
    // The links, named as in the table of the network page.
    p.setFont(font(14, true));
    p.setPen(kInk);
    for (int i = 0; i < 5; ++i) {
        const double a = qDegreesToRadians(ringAngle(i + 0.5));
        // The names stand 44 and 34 beyond the ring's half-axes, which is 35 and 25 beyond the
        // outer lane, so that they clear its arrow heads.
        const QPointF at = centre + QPointF((rx + 44) * qCos(a), (ry + 34) * qSin(a));
        p.drawText(QRectF(at.x() - 30, at.y() - 10, 60, 20), Qt::AlignCenter,
                   QString::fromUtf8(lesson::kLinks[static_cast<std::size_t>(i)].direction));
    }
    p.setFont(font(14));
    p.setPen(kWave1);
    p.drawText(QRectF(centre.x() - 170, centre.y() - 34, 340, 22), Qt::AlignCenter,
               QStringLiteral("λ1 — передача по часовой стрелке"));
    p.setPen(kWave2);
    p.drawText(QRectF(centre.x() - 170, centre.y() - 10, 340, 22), Qt::AlignCenter,
               QStringLiteral("λ2 — передача против часовой стрелки"));
    p.setPen(kInk);
    p.drawText(QRectF(centre.x() - 240, centre.y() + 14, 480, 22), Qt::AlignCenter,
               ringWavelengths());
    return image;
}

// All positions hang on `left`, `top` and `cell`: 32 cells of 26 from x = 20 end at 852, inside
// the figure's width of 900. A wider cell would also push the pointers and the enlarged timeslot,
// which count in cells.
QImage e1FrameFigure(QSize size, int scale)
{
    QImage image = canvas(size, scale);
    QPainter p(&image);
    begin(p);
    const double left = 20;
    const double cell = 26;
    const double top = 70;
    p.setFont(font(15, true));
    p.setPen(kInk);
    p.drawText(QRectF(left, 10, 860, 24), Qt::AlignLeft,
               QStringLiteral("Цикл E1: 32 канальных интервала (КИ 0 … КИ 31), 125 мкс"));
    for (int ts = 0; ts < 32; ++ts) {
        const QRectF box(left + ts * cell, top, cell, 44);
        // Bold numbers follow the lesson's own rule for timeslots that carry no channel, while the
        // fills and the captions below name 0 and 16 directly. If that rule changed, only the bold
        // type would follow it.
        const bool service = lesson::isIdleTimeslot(ts);
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(ts == 0 ? QColor(255, 210, 160) : ts == 16 ? QColor(255, 240, 150) : kShade);
        p.drawRect(box);
        p.setFont(font(12, service));
        p.drawText(box, Qt::AlignCenter, QString::number(ts));
    }
    p.setFont(font(13));
    p.setPen(kInk);
    // The pointer rises to the middle of cell 0, x = 20 + 13, and stops 4 below its lower edge.
    // The one for timeslot 16 does the same at x = 20 + 16 × 26 + 13 = 449.
    arrow(p, QPointF(left + 13, top + 110), QPointF(left + 13, top + 48), kInk, 1.5);
    // Needed after the arrow, which leaves no pen: text is drawn with the pen and would be
    // missing.
    p.setPen(kInk);
    p.drawText(
        QRectF(left, top + 112, 300, 40), Qt::AlignLeft,
        QStringLiteral("КИ 0: цикловой синхросигнал (ЦСС),\nслужебные биты, CRC-4 (если включён)"));
    arrow(p, QPointF(left + 16 * cell + 13, top + 110), QPointF(left + 16 * cell + 13, top + 48),
          kInk, 1.5);
    p.setPen(kInk);
    p.drawText(QRectF(left + 16 * cell - 40, top + 112, 330, 40), Qt::AlignLeft,
               QStringLiteral("КИ 16: сигнализация (СУВ),\nв цикле 0 сверхцикла — СЦСС"));
    // One timeslot, bit by bit.
    const QRectF slot(left + 25 * cell, top, cell, 44);
    // Timeslot 25 serves as the example and is outlined over its already painted cell, which
    // starts at x = 20 + 25 × 26 = 670. e1FrameAlt names this number in words, so the two have to
    // change together.
    p.setPen(QPen(kWave2, 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(slot);
    const double bitsLeft = 620;
    p.drawLine(slot.bottomRight(), QPointF(bitsLeft, top + 130));
    p.drawLine(slot.bottomLeft(), QPointF(bitsLeft, top + 130));
    p.setPen(QPen(kInk, 1.2));
    // Bits are numbered from 1 to 8, unlike the timeslots above, which count from 0. The strip is
    // 8 × 30 = 240 wide and ends at x = 860.
    for (int b = 0; b < 8; ++b) {
        const QRectF bit(bitsLeft + b * 30, top + 130, 30, 26);
        p.setBrush(kShade);
        p.drawRect(bit);
        p.drawText(bit, Qt::AlignCenter, QString::number(b + 1));
    }
    p.setPen(kInk);
    p.drawText(QRectF(bitsLeft - 40, top + 158, 320, 20), Qt::AlignCenter,
               QStringLiteral("1 КИ = 8 бит × 8000 циклов/с = 64 кбит/с"));
    p.setPen(kInk);
    p.drawText(QRectF(left, top - 22, 32 * cell, 20), Qt::AlignRight,
               QStringLiteral("32 × 64 кбит/с = 2048 кбит/с"));
    return image;
}

// Draws the shelf column by column from the left, though slots are numbered from the right.
// Columns 0 to 15 show slot 15 − column, so column 0 is slot 15 and column 15 is slot 0; column 16
// is the processor block and column 17 the power supply.
QImage muxFrontFigure(QSize size, int scale)
{
    QImage image = canvas(size, scale);
    QPainter p(&image);
    begin(p);
    const lesson::SlotPlan& cards = lesson::slotPlan(lesson::Station::A);
    const double left = 20;
    const double col = 44;
    const double top = 40;
    const double height = 220;
    p.setPen(kInk);
    p.setFont(font(14, true));
    p.drawText(QRectF(left, 6, 880, 24), Qt::AlignLeft,
               QStringLiteral("Лицевая панель мультиплексора (пример: станция А)"));
    for (int column = 0; column < 18; ++column) {
        // The power supply is twice as wide. As it is the last column, the plain `column * col`
        // still gives the right left edge for each one; it starts at 768 and ends at 856.
        const double w = column == 17 ? col * 2 : col;
        const QRectF box(left + column * col, top, w, height);
        p.setPen(QPen(kInk, 1.5));
        // The test on the column has to come first: at column 16 the index would be −1, which the
        // cast turns into a huge number far outside the plan.
        const bool empty =
            column < 16 && cards[static_cast<std::size_t>(15 - column)] == lesson::Card::Empty;
        p.setBrush(column >= 16 ? QColor(220, 220, 220) : empty ? QColor(245, 245, 245) : kShade);
        p.drawRect(box);
        QString caption;
        if (column < 16) {
            const int slot = 15 - column;
            p.setFont(font(13, true));
            p.drawText(QRectF(box.left(), box.top() + 4, w, 18), Qt::AlignCenter,
                       QString::number(slot));
            caption = lesson::cardName(cards[static_cast<std::size_t>(slot)]);
        } else {
            caption = column == 16 ? lesson::kCpuCardName : lesson::kPowerSupplyName;
        }
        // After the shift and the turn by −90 degrees the text's x axis runs up the panel from 12
        // above its lower edge. The text has 220 − 40 = 180 of length, so it ends 28 below the
        // upper edge, clear of the slot number, which takes 4 to 22. Without the restore the next
        // column would be drawn turned and shifted.
        p.save();
        p.translate(box.center().x(), box.bottom() - 12);
        p.rotate(-90);
        p.setFont(font(16, true));
        p.setPen(empty ? QColor(150, 150, 150) : kInk);
        p.drawText(QRectF(0, -12, height - 40, 24), Qt::AlignLeft | Qt::AlignVCenter, caption);
        p.restore();
    }
    p.setFont(font(13));
    p.setPen(kInk);
    p.drawText(QRectF(left, top + height + 6, 880, 20), Qt::AlignLeft,
               QStringLiteral("Слоты нумеруются справа налево: слот 0 — у блока %1, слот 15 — "
                              "крайний левый. В слоте 0 всегда агрегатный блок %2.")
                   .arg(lesson::kCpuCardName, lesson::cardName(lesson::Card::ToP4)));
    return image;
}

// Draws station boxes, then the cells in them, then the arrows and lines that join the cells, as
// these need the cells' rectangles. The layout is made for three stations: `places`, `sources` and
// `targets` have three entries each, so route.count must not exceed 3.
QImage channelRouteFigure(QSize size, int scale)
{
    QImage image = canvas(size, scale);
    QPainter p(&image);
    begin(p);
    // The plan's first channel, from station А through Б to В: one pair at each station.
    const lesson::Route route = lesson::route(lesson::channels().front());
    const auto stationOf = [&](int k) {
        return lesson::stationLetter(route.pairs[static_cast<std::size_t>(k)].source.station);
    };
    for (int k = 0; k < route.count; ++k) {
        const QRectF box(20 + 310 * k, 30, 280, 270);
        // A transit station is neither the first nor the last of the route; with three stations
        // that is only k = 1.
        const bool transit = k > 0 && k < route.count - 1;
        p.setPen(QPen(kInk, 2));
        p.setBrush(QColor(248, 250, 255));
        p.drawRoundedRect(box, 8, 8);
        p.setFont(font(16, true));
        p.drawText(QRectF(box.left(), box.top() + 6, box.width(), 22), Qt::AlignCenter,
                   QStringLiteral("Станция ") + stationOf(k) +
                       (transit ? QStringLiteral(" (транзит)") : QString()));
    }
    // A cell of a cross-connect field with its caption after the connection is made: the
    // address of its partner.
    auto cell = [&](QPointF at, const lesson::Cell& c, const lesson::Cell& partner) {
        // The upper part of the box holds the cell's own name in small type, the lower part the
        // partner's address in large type.
        const QRectF box(at.x(), at.y(), 124, 58);
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(kShade);
        p.drawRect(box);
        p.setFont(font(11));
        p.drawText(box.adjusted(2, 3, -2, -30), Qt::AlignCenter, routeCellName(c));
        p.setFont(font(17, true));
        p.setPen(kWave1);
        p.drawText(box.adjusted(2, 26, -2, -4), Qt::AlignCenter,
                   QStringLiteral("«") + lesson::cellAddress(partner) + QStringLiteral("»"));
        // The rectangle goes back to the caller, so that arrows and dashed lines start from the
        // edges really drawn and follow when the box size changes.
        return box;
    };
    // Where the source and the target of each station's pair stand.
    const QPointF places[3][2] = {
        {{30, 90}, {168, 200}}, {{340, 200}, {478, 90}}, {{650, 90}, {788, 200}}};
    // The middle station has its cells the other way up, source low and target high. Thus each
    // target is level with the next station's source, both at 200 between the first two stations
    // and both at 90 between the last two, and the dashed lines run straight across.
    QRectF sources[3];
    QRectF targets[3];
    for (int k = 0; k < route.count; ++k) {
        const lesson::Pair& pair = route.pairs[static_cast<std::size_t>(k)];
        sources[k] = cell(places[k][0], pair.source, pair.target);
        targets[k] = cell(places[k][1], pair.target, pair.source);
    }
    for (int k = 0; k < route.count; ++k) {
        // The arrow leaves the source on the side that faces the target, 10 in from the corner. At
        // the first station it goes down from (144, 148) to (178, 200); at the middle one, whose
        // source is the lower cell, it goes up.
        if (sources[k].top() < targets[k].top())
            arrow(p, sources[k].bottomRight() - QPointF(10, 0),
                  targets[k].topLeft() + QPointF(10, 0), kInk);
        else
            arrow(p, sources[k].topRight() - QPointF(10, 0),
                  targets[k].bottomLeft() + QPointF(10, 0), kInk);
    }
    // Set only after all arrows are done, since each of them changes the pen. The loops below stop
    // one station early because a line needs a next station.
    p.setPen(QPen(kWave2, 3, Qt::DashLine));
    for (int k = 0; k + 1 < route.count; ++k)
        p.drawLine(targets[k].right(), targets[k].center().y(), sources[k + 1].left(),
                   sources[k + 1].center().y());
    p.setFont(font(12, true));
    p.setPen(kWave2);
    for (int k = 0; k + 1 < route.count; ++k) {
        // A line is described by the cell through which the channel leaves the station, the pair's
        // target. It is an aggregate cell, so its `row` names the port and its `index` the
        // timeslot.
        const lesson::Cell& leaving = route.pairs[static_cast<std::size_t>(k)].target;
        // The label lies under the station boxes, which end at y = 300, and is wide enough to
        // reach below both neighbours of the gap.
        p.drawText(QRectF(targets[k].right() - 70, 304, 200, 40), Qt::AlignCenter,
                   QStringLiteral("линия %1–%2:\nКИ %3 порта %4")
                       .arg(stationOf(k), stationOf(k + 1))
                       .arg(leaving.index)
                       .arg(lesson::aggregatePortName(leaving.row)));
    }
    return image;
}

QImage multiframesFigure(QSize size, int scale)
{
    QImage image = canvas(size, scale);
    QPainter p(&image);
    begin(p);
    const double left = 230;
    const double cell = 40;
    constexpr int frames = 16;
    p.setFont(font(15, true));
    p.setPen(kInk);
    p.drawText(QRectF(20, 8, 860, 22), Qt::AlignLeft,
               QStringLiteral("Два независимых сверхцикла одного потока E1 (циклы по 125 мкс)"));
    struct Row {
        QString name;
        double top;
        int first; // number of the first frame shown within this multiframe
        QColor colour;
    };
    // `first` says which frame of the multiframe stands in the leftmost cell. For signalling it is
    // 16 − 5 = 11, so the row reads 11 … 15, 0 … 10 and its frame 0 comes five cells later than
    // the CRC-4 one.
    const Row rows[2] = {
        {QStringLiteral("Сверхцикл CRC-4\n(бит 1 КИ 0)"), 50, 0, kWave1},
        {QStringLiteral("Сверхцикл сигнализации\n(КИ 16, СЦСС в цикле 0)"), 120,
         frames - kSignallingOffset, kWave2},
    };
    for (const Row& row : rows) {
        p.setPen(kInk);
        p.setFont(font(13, true));
        p.drawText(QRectF(20, row.top, left - 30, 44), Qt::AlignLeft | Qt::AlignVCenter, row.name);
        for (int f = 0; f < frames; ++f) {
            const int number = (row.first + f) % frames;
            const QRectF box(left + f * cell, row.top + 4, cell, 36);
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(number == 0 ? row.colour.lighter(160) : kShade);
            p.drawRect(box);
            p.setFont(font(13, number == 0));
            p.drawText(box, Qt::AlignCenter, QString::number(number));
        }
        // The start of a multiframe: a thick bar before its frame 0.
        const double start = left + ((frames - row.first) % frames) * cell;
        p.setPen(QPen(row.colour, 4));
        p.drawLine(QPointF(start, row.top - 2), QPointF(start, row.top + 46));
    }
    p.setPen(kInk);
    p.setFont(font(13));
    p.drawText(QRectF(left, 176, frames * cell, 22), Qt::AlignLeft, multiframesNote());
    return image;
}

QImage linkSignalFigure(QSize size, int scale)
{
    QImage image = canvas(size, scale);
    QPainter p(&image);
    begin(p);
    const auto box = [&](const QRectF& r, const QString& text, const QColor& fill) {
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(fill);
        p.drawRoundedRect(r, 6, 6);
        p.setFont(font(13, true));
        p.drawText(r, Qt::AlignCenter, text);
    };
    // The four boxes are mirrored about x = 450, the middle of the 900 wide figure. Lines, arrows
    // and labels take their ends from these rectangles, so a moved box carries them along.
    const QRectF leftMux(20, 40, 110, 120);
    const QRectF leftModule(250, 60, 120, 80);
    const QRectF rightModule(530, 60, 120, 80);
    const QRectF rightMux(770, 40, 110, 120);
    const QString aggregate = lesson::cardName(lesson::Card::ToP4);
    box(leftMux, QStringLiteral("Станция А\n") + aggregate, QColor(255, 236, 200));
    box(rightMux, QStringLiteral("Станция Б\n") + aggregate, kShade);
    box(leftModule, QStringLiteral("оптический\nмодуль"), Qt::white);
    box(rightModule, QStringLiteral("оптический\nмодуль"), Qt::white);
    p.setFont(font(12));
    for (int i = 0; i < 2; ++i) {
        // The two lines run at y = 80 and 120, both within the modules' height of 60 to 140. The
        // loop index is also the port's number in the label, giving 0,0 and 0,1.
        const double y = 80 + i * 40;
        const QString port = QStringLiteral("E1, порт 0,%1").arg(i);
        p.setPen(QPen(kInk, 2));
        p.drawLine(QPointF(leftMux.right(), y), QPointF(leftModule.left(), y));
        p.drawLine(QPointF(rightModule.right(), y), QPointF(rightMux.left(), y));
        p.drawText(QRectF(leftMux.right(), y - 18, leftModule.left() - leftMux.right(), 16),
                   Qt::AlignCenter, port);
        p.drawText(QRectF(rightModule.right(), y - 18, rightMux.left() - rightModule.right(), 16),
                   Qt::AlignCenter, port);
    }
    // One fibre, two directions on two wavelengths.
    p.setPen(QPen(QColor(120, 120, 120), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(leftModule.right(), 100), QPointF(rightModule.left(), 100));
    // The arrows run 12 above and 12 below the fibre's centre line and stop 20 short of the
    // modules, which keeps them apart from its thick grey stroke.
    arrow(p, QPointF(leftModule.right() + 20, 88), QPointF(rightModule.left() - 20, 88), kWave1);
    arrow(p, QPointF(rightModule.left() - 20, 112), QPointF(leftModule.right() + 20, 112), kWave2);
    p.setFont(font(13, true));
    p.setPen(kWave1);
    // The wavelength labels use the whole space between the multiplexers, 640 wide, because the
    // gap between the modules is only 160. They stand above and below the modules, so nothing
    // crosses them.
    const double gapLeft = leftMux.right();
    const double gapWidth = rightMux.left() - leftMux.right();
    p.drawText(QRectF(gapLeft, 36, gapWidth, 20), Qt::AlignCenter,
               QStringLiteral("λ1: линейный сигнал А → Б"));
    p.setPen(kWave2);
    p.drawText(QRectF(gapLeft, 144, gapWidth, 20), Qt::AlignCenter,
               QStringLiteral("λ2: линейный сигнал Б → А"));
    p.setPen(kInk);
    p.setFont(font(13));
    p.drawText(QRectF(20, 168, 860, 24), Qt::AlignCenter, linkSignalNote());
    return image;
}

QImage directionsFigure(QSize size, int scale)
{
    QImage image = canvas(size, scale);
    QPainter p(&image);
    begin(p);
    const QPointF centre(360, 225);
    const double rx = 250;
    const double ry = 150;
    struct Path {
        QString name;
        int from;  // station index
        int steps; // stations passed, + clockwise, − anticlockwise
        double lane;
        QColor colour;
    };
    const std::array<QString, 3> names = directionPaths();
    // «А-В» and «Б-Г» both run along the link from Б to В, so they take lanes on opposite sides of
    // the ring. «А-Д» shares no link with either and can use the outer lane again.
    const Path paths[3] = {
        {names[0], 0, 2, 16, kWave1},
        {names[1], 1, 2, -16, kWave2},
        {names[2], 0, -1, 16, QColor(0, 140, 60)},
    };
    p.setPen(QPen(QColor(200, 200, 200), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, rx, ry);
    for (const Path& path : paths) {
        QPainterPath line;
        // From beside the first station to just before the last, so that the head shows.
        const double direction = path.steps > 0 ? 1 : -1;
        // The sign keeps both offsets pointing inwards along the path, whichever way it turns. For
        // «А-Д» the end place is 0 − 1 = −1 rather than 4, which relies on ringAngle carrying on
        // below 0: the angle then falls, and the stroke takes the single link and not the long way
        // round.
        const double a0 = ringAngle(path.from) + 12 * direction;
        const double a1 = ringAngle(path.from + path.steps) - 14 * direction;
        const int samples = 60;
        QPointF last;
        QPointF beforeLast;
        for (int k = 0; k <= samples; ++k) {
            // The 61 points split the arc into 60 straight pieces. The product is formed in
            // floating point before the division, so k / samples is never cut to a whole number.
            const double a = qDegreesToRadians(a0 + (a1 - a0) * k / samples);
            const QPointF at =
                centre + QPointF((rx + path.lane) * qCos(a), (ry + path.lane) * qSin(a));
            if (k == 0)
                line.moveTo(at);
            else
                line.lineTo(at);
            // After the loop these two hold the last two points, which give the head the direction
            // of the curve at its end. The empty value stored at k = 0 is replaced on the next
            // step.
            beforeLast = last;
            last = at;
        }
        p.setPen(QPen(path.colour, 5, Qt::SolidLine, Qt::RoundCap));
        // From the second path on, the brush still has the previous head's colour, and drawPath
        // would fill the bend of the open line with it.
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
        arrowHead(p, last, beforeLast, path.colour);
    }
    // The stations come after the paths, so that a box covers whatever passes beneath it, as at Б,
    // where «А-В» goes through.
    for (int i = 0; i < 5; ++i) {
        const QPointF at = ringPoint(centre, rx, ry, i);
        p.setPen(QPen(kInk, 2));
        p.setBrush(i == 0 ? QColor(255, 236, 200) : kShade);
        const QRectF box(at.x() - 44, at.y() - 18, 88, 36);
        p.drawRoundedRect(box, 8, 8);
        p.setFont(font(16, true));
        p.drawText(box, Qt::AlignCenter, QStringLiteral("Ст. ") + stationLetter(i));
    }
    // The exchanges whose subscriber lines the remote channels carry.
    p.setFont(font(13, true));
    for (int i : {0, 1}) {
        const QPointF at = ringPoint(centre, rx, ry, i);
        // The exchange stands to the left of А and to the right of Б, away from the ring. Its line
        // leaves the edge facing the station, 35 from the centre of a box 70 wide, and ends on the
        // station box's upper edge, 18 above its centre.
        const QRectF exchange(at.x() + (i == 0 ? -150 : 40), at.y() - 58, 70, 30);
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(exchange);
        p.drawText(exchange, Qt::AlignCenter, QStringLiteral("АТС"));
        p.drawLine(exchange.center() + QPointF(i == 0 ? 35 : -35, 0),
                   at + QPointF(i == 0 ? -30 : 30, -18));
    }
    p.setFont(font(14));
    // The names in the middle serve as the legend: each takes its path's colour, in rows 26 apart.
    for (int k = 0; k < 3; ++k) {
        p.setPen(paths[k].colour);
        p.drawText(QRectF(centre.x() - 180, centre.y() - 40 + 26 * k, 360, 22), Qt::AlignCenter,
                   paths[k].name);
    }
    return image;
}

// Both panels come from the same code, shifted by `left`. Each is 410 wide, the far end's box
// finishing at 330 + 80, so the second one at 470 starts 40 after the first one ends.
QImage loopbacksFigure(QSize size, int scale)
{
    QImage image = canvas(size, scale);
    QPainter p(&image);
    begin(p);
    struct Panel {
        QString title;
        double left;
        bool remote;
    };
    const Panel panels[2] = {{QStringLiteral("Локальный шлейф"), 20, false},
                             {QStringLiteral("Удалённый шлейф"), 470, true}};
    for (const Panel& panel : panels) {
        const double x = panel.left;
        p.setPen(kInk);
        p.setFont(font(15, true));
        p.drawText(QRectF(x, 6, 410, 22), Qt::AlignLeft, panel.title);
        const QRectF mux(x, 50, 150, 130);
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(kShade);
        p.drawRoundedRect(mux, 6, 6);
        p.setFont(font(13, true));
        p.drawText(mux.adjusted(0, 4, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("мультиплексор\nблок 4Е1"));
        // Here `tx` and `rx` are heights, the y of the transmit and the receive line, and `line`
        // is the x at which the far end begins.
        const double tx = 110;
        const double rx = 150;
        const double line = x + 330;
        // The line and the far end.
        p.setPen(QPen(QColor(150, 150, 150), 1.5, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(line, 70, 80, 100));
        p.setPen(kInk);
        p.setFont(font(12));
        p.drawText(QRectF(line, 70, 80, 100), Qt::AlignCenter,
                   QStringLiteral("удалённая\nсторона"));
        p.drawText(QRectF(mux.right(), tx - 20, line - mux.right(), 16), Qt::AlignCenter,
                   QStringLiteral("передача в линию"));
        p.drawText(QRectF(mux.right(), rx + 6, line - mux.right(), 16), Qt::AlignCenter,
                   QStringLiteral("приём из линии"));
        // The turning point lies 22 inside the multiplexer's right edge, so that in both panels
        // the loop visibly closes within the block. In the first panel that is x = 170 − 22 = 148.
        const double turn = mux.right() - 22;
        if (!panel.remote) {
            // Own transmission turns back to own reception before the line.
            arrow(p, QPointF(mux.left() + 20, tx), QPointF(turn, tx), kWave1, 2.5);
            // The arrow before has left no pen, so the upright piece of the loop needs its own.
            // The same holds in the other branch.
            p.setPen(QPen(kWave1, 2.5));
            p.drawLine(QPointF(turn, tx), QPointF(turn, rx));
            arrow(p, QPointF(turn, rx), QPointF(mux.left() + 20, rx), kWave1, 2.5);
            // The stretch between the block and the far end stays grey and without heads, which
            // shows that the looped signal does not use it.
            p.setPen(QPen(QColor(170, 170, 170), 2));
            p.drawLine(QPointF(mux.right(), tx), QPointF(line, tx));
            p.drawLine(QPointF(line, rx), QPointF(mux.right(), rx));
        } else {
            // What comes in from the line goes straight back out to the far end.
            arrow(p, QPointF(line, rx), QPointF(turn, rx), kWave2, 2.5);
            p.setPen(QPen(kWave2, 2.5));
            p.drawLine(QPointF(turn, rx), QPointF(turn, tx));
            arrow(p, QPointF(turn, tx), QPointF(line, tx), kWave2, 2.5);
        }
        p.setPen(kInk);
        p.setFont(font(12));
        p.drawText(QRectF(x, 190, 410, 36), Qt::AlignLeft | Qt::TextWordWrap,
                   loopbackNote(panel.remote));
    }
    return image;
}

// What a reader who does not see the figures hears in their place: each text says what its
// figure shows, in the figure's own words where it has them.
QString ringAlt()
{
    // Matched by index with lesson::kStations, so there has to be one place for each station,
    // clockwise from the top as the ring is drawn.
    const char* const places[] = {"вверху", "справа вверху", "справа внизу", "слева внизу",
                                  "слева вверху"};
    QStringList stations;
    QStringList links;
    for (std::size_t i = 0; i < lesson::kStations.size(); ++i) {
        const lesson::Station s = lesson::kStations[i];
        stations << QStringLiteral("станция %1, %2, %3")
                        .arg(lesson::stationLetter(s), lesson::stationRole(s).toLower(),
                             QString::fromUtf8(places[i]));
        // Link i is the one after station i, so one index serves both lists and the links are read
        // in the order in which they lie on the ring.
        links << QString::fromUtf8(lesson::kLinks[i].direction);
    }
    return QStringLiteral("Кольцо из пяти станций, по часовой стрелке: %1. Линии между ними "
                          "подписаны, как строки таблицы страницы «Построение сети»: %2. Каждая "
                          "линия нарисована двумя дугами: по внешней стрелки идут по часовой "
                          "стрелке, это λ1, по внутренней — против часовой стрелки, это λ2. В "
                          "центре: λ1 — передача по часовой стрелке, λ2 — передача против "
                          "часовой стрелки, %3.")
        .arg(stations.join(QStringLiteral("; ")), links.join(QStringLiteral(", ")),
             ringWavelengths());
}

QString multiframesAlt()
{
    // The offset is the same constant that shifts the lower row in the figure. Its value 5 is also
    // the number of the upper frame above the lower frame 0, because the upper row starts with its
    // own frame 0.
    return QStringLiteral("Две строки по 16 циклов. Верхняя — сверхцикл CRC-4, бит 1 КИ 0: "
                          "циклы 0 … 15, его начало отмечено чертой перед циклом 0. Нижняя — "
                          "сверхцикл сигнализации, КИ 16, СЦСС в цикле 0: его цикл 0 и черта "
                          "начала стоят под циклом %1 верхней строки. Подпись: %2")
        .arg(kSignallingOffset)
        .arg(multiframesNote());
}

QString muxFrontAlt()
{
    const lesson::SlotPlan& cards = lesson::slotPlan(lesson::Station::A);
    QStringList slots;
    // Goes by slot number and so reads from right to left, against the order in which the figure
    // paints its columns. The sentence likewise names the power supply first, as the rightmost
    // block. Empty slots are listed too.
    for (int slot = 0; slot < lesson::kSlotCount; ++slot)
        slots << QStringLiteral("%1 — %2").arg(slot).arg(
            lesson::cardName(cards[static_cast<std::size_t>(slot)]));
    return QStringLiteral("Корзина мультиплексора станции А: справа блоки %1 и %2, левее — 16 "
                          "слотов с номерами, справа налево: %3. Подпись: слоты нумеруются "
                          "справа налево, в слоте 0 всегда агрегатный блок %4.")
        .arg(lesson::kPowerSupplyName, lesson::kCpuCardName, slots.join(QStringLiteral(", ")),
             lesson::cardName(lesson::Card::ToP4));
}

QString channelRouteAlt()
{
    // Has to pick the same channel as channelRouteFigure, or the text would describe another route
    // than the picture.
    const lesson::Route route = lesson::route(lesson::channels().front());
    QStringList parts;
    for (int k = 0; k < route.count; ++k) {
        const lesson::Pair& pair = route.pairs[static_cast<std::size_t>(k)];
        const bool transit = k > 0 && k < route.count - 1;
        // Each cell is read with its partner's address, as in the drawing: the source carries the
        // target's address and the target the source's.
        parts << QStringLiteral("Станция %1%2: ячейка %3 с надписью «%4», стрелка к ячейке %5 с "
                                "надписью «%6».")
                     .arg(lesson::stationLetter(pair.source.station),
                          transit ? QStringLiteral(" (транзит)") : QString(),
                          routeCellName(pair.source), lesson::cellAddress(pair.target),
                          routeCellName(pair.target), lesson::cellAddress(pair.source));
        // Only stations with a successor get a line, which also keeps the access to pair k + 1
        // within the route.
        if (k + 1 < route.count)
            parts << QStringLiteral("Пунктир линии %1–%2: КИ %3 порта %4.")
                         .arg(lesson::stationLetter(pair.source.station),
                              lesson::stationLetter(
                                  route.pairs[static_cast<std::size_t>(k) + 1].source.station))
                         .arg(pair.target.index)
                         .arg(lesson::aggregatePortName(pair.target.row));
    }
    return QStringLiteral("Три станции одного канала, слева направо. ") +
           parts.join(QLatin1Char(' '));
}

QString linkSignalAlt()
{
    const QString aggregate = lesson::cardName(lesson::Card::ToP4);
    return QStringLiteral("Слева станция А, блок %1, справа станция Б, блок %1. Каждая соединена "
                          "двумя линиями «E1, порт 0,0» и «E1, порт 0,1» со своим оптическим "
                          "модулем. Модули связаны одним волокном; по нему стрелка λ1 — "
                          "линейный сигнал А → Б, встречная стрелка λ2 — линейный сигнал Б → А. "
                          "Подпись: %2.")
        .arg(aggregate, linkSignalNote());
}

QString directionsAlt()
{
    QStringList paths;
    // Copied into a QStringList because join belongs to that type and the names come as an
    // std::array.
    for (const QString& path : directionPaths())
        paths << path;
    return QStringLiteral("Кольцо станций А, Б, В, Г, Д, как на рисунке кольца, и три толстые "
                          "стрелки вдоль него: %1. К станциям А и Б подключены АТС.")
        .arg(paths.join(QStringLiteral("; ")));
}

QString loopbacksAlt()
{
    return QStringLiteral("Два рисунка рядом, на каждом мультиплексор с блоком 4Е1, линии "
                          "«передача в линию» и «приём из линии» и удалённая сторона. Локальный "
                          "шлейф: в блоке передача поворачивает обратно на свой приём, не доходя "
                          "до линии; %1. Удалённый шлейф: принятый из линии сигнал поворачивает в "
                          "блоке и уходит обратно в линию, к удалённой стороне; %2.")
        .arg(loopbackNote(false), loopbackNote(true));
}

QString e1FrameAlt()
{
    return QStringLiteral("Цикл E1: ряд из 32 канальных интервалов, КИ 0 … КИ 31, за 125 мкс; "
                          "32 × 64 кбит/с = 2048 кбит/с. Выделены КИ 0 — цикловой синхросигнал "
                          "(ЦСС), служебные биты, CRC-4, если включён, — и КИ 16 — сигнализация "
                          "(СУВ), в цикле 0 сверхцикла — СЦСС. КИ 25 раскрыт в восемь бит, "
                          "1 … 8: 1 КИ = 8 бит × 8000 циклов/с = 64 кбит/с.");
}

} // namespace

// The list is built on the first call, when the alternative texts are composed from the lesson's
// tables, and the same list is returned afterwards, so references to it stay valid. The drawing
// functions place things by fixed coordinates, so a size changed here crops the figure or leaves a
// margin but does not rescale it.
const std::vector<Figure>& figures()
{
    // In the order the theory shows them, which numbers them.
    static const std::vector<Figure> all{
        {"e1_frame", {900, 250}, e1FrameFigure, e1FrameAlt(), QStringLiteral("Цикл потока E1"), {}},
        {"multiframes",
         {900, 210},
         multiframesFigure,
         multiframesAlt(),
         QStringLiteral("Два независимых сверхцикла одного потока E1"),
         {}},
        {"ring",
         {720, 440},
         ringFigure,
         ringAlt(),
         QStringLiteral("Кольцо лабораторной сети"),
         QStringLiteral("Каждая линия кольца нарисована двумя дугами. Это не два волокна, а два "
                        "направления передачи в одном волокне: по внешней дуге идёт сигнал по "
                        "часовой стрелке (на λ1), по внутренней — против часовой стрелки (на "
                        "λ2).")},
        {"link_signal",
         {900, 200},
         linkSignalFigure,
         linkSignalAlt(),
         QStringLiteral("Два потока E1 в одном волокне"),
         {}},
        {"directions",
         {720, 440},
         directionsFigure,
         directionsAlt(),
         QStringLiteral("Три направления каналов"),
         QStringLiteral("Стрелка ведёт от станции, где каналы направления начинаются; сами "
                        "каналы двусторонние, сигнал идёт по ним в обе стороны.")},
        {"loopbacks",
         {900, 230},
         loopbacksFigure,
         loopbacksAlt(),
         QStringLiteral("Локальный и удалённый шлейфы"),
         QStringLiteral("Так шлейф устанавливают на блоке потоков E1 (4Е1, 1Е1) мультиплексора; "
                        "в лабораторной работе шлейфы не устанавливаются.")},
        {"mux_front",
         {920, 300},
         muxFrontFigure,
         muxFrontAlt(),
         QStringLiteral("Лицевая панель мультиплексора станции А"),
         {}},
        {"channel_route",
         {940, 350},
         channelRouteFigure,
         channelRouteAlt(),
         QStringLiteral("Путь канала «Прямой абонент ЦБ» из А в В"),
         {}},
    };
    return all;
}

} // namespace art
