/*
 * Draws small white pictograms, picked by name, with a QPainter. draw looks the name up in a map
 * and runs the matching function between a save and a restore of the painter. The functions place
 * their shapes on a grid of about 100 by 100 units, y growing downwards, and set no scale of their
 * own, so the caller's transform decides the picture's place and size. They switch between two
 * set-ups, line for outlines and fill for solid shapes; each holds until the next switch, so the
 * order of calls within a function matters.
 */
#include "Pictograms.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <map>

namespace pictograms {

namespace {

// Clears the brush as well as setting the pen, so closed shapes drawn after it stay hollow and
// open paths are not filled. The width is in grid units and scales with the painter. Round caps
// reach half the width past an end point, 3 units at the default 6.
void line(QPainter &p, qreal width = 6) {
    p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

// Drops the pen, so a solid shape keeps exactly the size of its coordinates, with no stroke added
// around it.
void fill(QPainter &p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
}

// A theatre stage: valance, two drapes, a spotlit floor.
void show(QPainter &p) {
    line(p);
    p.drawRoundedRect(QRectF(12, 14, 76, 72), 6, 6);
    QPainterPath left;
    left.moveTo(14, 18);
    left.cubicTo(30, 40, 24, 64, 14, 82);
    left.lineTo(14, 18);
    QPainterPath right;
    right.moveTo(86, 18);
    right.cubicTo(70, 40, 76, 64, 86, 82);
    right.lineTo(86, 18);
    fill(p);
    p.drawPath(left);
    p.drawPath(right);
    p.drawRect(QRectF(12, 14, 76, 9));
    // A five-pointed star listed corner by corner, outer and inner points in turn, starting from
    // the top.
    p.drawPolygon(QPolygonF({QPointF(50, 34), QPointF(54, 46), QPointF(66, 46), QPointF(56, 53),
                             QPointF(60, 65), QPointF(50, 58), QPointF(40, 65), QPointF(44, 53),
                             QPointF(34, 46), QPointF(46, 46)}));
}

// A bed from the side: a tall post at the head, a shorter one at the foot, the frame between them
// and a solid ellipse at the head end.
void hotel(QPainter &p) {
    line(p);
    p.drawLine(QPointF(12, 30), QPointF(12, 80));
    p.drawLine(QPointF(12, 64), QPointF(88, 64));
    p.drawLine(QPointF(88, 52), QPointF(88, 80));
    p.drawRoundedRect(QRectF(40, 44, 48, 20), 6, 6);
    fill(p);
    p.drawEllipse(QRectF(18, 44, 18, 16));
}

void shopping(QPainter &p) {
    line(p);
    QPainterPath bag;
    bag.moveTo(20, 34);
    bag.lineTo(80, 34);
    bag.lineTo(86, 86);
    bag.lineTo(14, 86);
    bag.closeSubpath();
    p.drawPath(bag);
    // The handle is a path of its own and stays open. Its ends at y 44 lie below the bag's upper
    // edge at y 34, so it seems to hang inside the bag.
    QPainterPath handle;
    handle.moveTo(36, 44);
    handle.lineTo(36, 28);
    handle.cubicTo(36, 10, 64, 10, 64, 28);
    handle.lineTo(64, 44);
    p.drawPath(handle);
}

void travel(QPainter &p) {
    line(p);
    p.drawRoundedRect(QRectF(16, 32, 68, 50), 8, 8);
    p.drawRoundedRect(QRectF(38, 18, 24, 14), 4, 4);
    p.drawLine(QPointF(34, 32), QPointF(34, 82));
    p.drawLine(QPointF(66, 32), QPointF(66, 82));
    fill(p);
    // The wheels start at y 82, the lower edge of the case, and so touch its outline.
    p.drawEllipse(QRectF(22, 82, 8, 8));
    p.drawEllipse(QRectF(70, 82, 8, 8));
}

void card(QPainter &p) {
    line(p);
    QPainterPath ticket;
    ticket.moveTo(12, 28);
    ticket.lineTo(88, 28);
    ticket.lineTo(88, 42);
    // Angles run counter-clockwise from three o'clock. Starting at 90 degrees, the top of the
    // circle at (88, 42), a sweep of 180 passes (80, 50) and ends at (88, 58), which cuts the
    // notch into the ticket rather than bulging out of it.
    ticket.arcTo(QRectF(80, 42, 16, 16), 90, 180);
    ticket.lineTo(88, 72);
    ticket.lineTo(12, 72);
    ticket.lineTo(12, 58);
    // The mirrored notch, met while going up the left side: from the bottom of its circle at (12,
    // 58) through (20, 50) to (12, 42). Closing the path then draws the rest of that side.
    ticket.arcTo(QRectF(4, 42, 16, 16), -90, 180);
    ticket.closeSubpath();
    p.drawPath(ticket);
    // A yen sign.
    p.drawLine(QPointF(40, 38), QPointF(50, 50));
    p.drawLine(QPointF(60, 38), QPointF(50, 50));
    p.drawLine(QPointF(50, 50), QPointF(50, 64));
    p.drawLine(QPointF(42, 52), QPointF(58, 52));
    p.drawLine(QPointF(42, 59), QPointF(58, 59));
}

void transport(QPainter &p) {
    line(p);
    p.drawRoundedRect(QRectF(22, 12, 56, 66), 12, 12);
    p.drawLine(QPointF(22, 48), QPointF(78, 48));
    p.drawLine(QPointF(34, 78), QPointF(24, 92));
    p.drawLine(QPointF(66, 78), QPointF(76, 92));
    fill(p);
    p.drawRoundedRect(QRectF(30, 20, 40, 20), 4, 4);
    p.drawEllipse(QRectF(30, 56, 10, 10));
    p.drawEllipse(QRectF(60, 56, 10, 10));
}

void web(QPainter &p) {
    line(p);
    p.drawEllipse(QRectF(14, 14, 72, 72));
    p.drawEllipse(QRectF(34, 14, 32, 72));
    p.drawLine(QPointF(50, 14), QPointF(50, 86));
    p.drawLine(QPointF(14, 50), QPointF(86, 50));
    // The circle has radius 36 about (50, 50). At 18 units above the centre its half width is
    // about 31, so a line from 20 to 80 just meets the rim.
    p.drawLine(QPointF(20, 32), QPointF(80, 32));
    p.drawLine(QPointF(20, 68), QPointF(80, 68));
}

void food(QPainter &p) {
    line(p);
    QPainterPath bowl;
    bowl.moveTo(12, 52);
    bowl.lineTo(88, 52);
    bowl.cubicTo(86, 76, 70, 86, 50, 86);
    bowl.cubicTo(30, 86, 14, 76, 12, 52);
    p.drawPath(bowl);
    p.drawLine(QPointF(52, 46), QPointF(82, 12));
    p.drawLine(QPointF(62, 48), QPointF(90, 20));
    // Thinner strokes for the steam, so that it looks lighter than the bowl.
    line(p, 4);
    for (qreal x : {26.0, 40.0}) {
        QPainterPath steam;
        steam.moveTo(x, 44);
        // The control points lean 6 units left, then 6 right, while both ends share the same x.
        // This gives an upright S.
        steam.cubicTo(x - 6, 36, x + 6, 30, x, 20);
        p.drawPath(steam);
    }
}

void star(QPainter &p) {
    fill(p);
    QPolygonF points;
    // Ten corners, 36 degrees apart, alternate between radius 40 and 17. The first angle is -90
    // degrees, which points up because y grows downwards: i = 0 gives (50, 12) and i = 5 gives
    // (50, 69).
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? 40 : 17;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        // The centre is at y 52 because the two lowest tips reach only about 32 units below it,
        // while the top tip rises 40 above.
        points << QPointF(50 + r * std::cos(a), 52 + r * std::sin(a));
    }
    p.drawPolygon(points);
}

void visa(QPainter &p) {
    line(p);
    p.drawRoundedRect(QRectF(22, 10, 56, 80), 6, 6);
    p.drawEllipse(QRectF(36, 26, 28, 28));
    // Runs through the middle of the circle, whose box spans y 26 to 54.
    p.drawLine(QPointF(36, 40), QPointF(64, 40));
    p.drawLine(QPointF(34, 68), QPointF(66, 68));
    p.drawLine(QPointF(40, 78), QPointF(60, 78));
}

void translate(QPainter &p) {
    line(p);
    p.drawRoundedRect(QRectF(10, 14, 50, 38), 8, 8);
    // The bubbles are hollow, so both outlines remain visible where their corners overlap.
    p.drawRoundedRect(QRectF(40, 46, 50, 38), 8, 8);
    // "A" in the first bubble, a character-like mark in the second.
    p.drawLine(QPointF(26, 44), QPointF(35, 22));
    p.drawLine(QPointF(44, 44), QPointF(35, 22));
    p.drawLine(QPointF(29, 37), QPointF(41, 37));
    p.drawLine(QPointF(52, 58), QPointF(78, 58));
    p.drawLine(QPointF(65, 52), QPointF(65, 78));
    p.drawLine(QPointF(54, 76), QPointF(65, 64));
    p.drawLine(QPointF(76, 76), QPointF(65, 64));
}

void money(QPainter &p) {
    line(p);
    p.drawEllipse(QRectF(14, 14, 72, 72));
    // Two arms meet at (50, 48), where the stem begins; two bars cross the stem below.
    p.drawLine(QPointF(36, 30), QPointF(50, 48));
    p.drawLine(QPointF(64, 30), QPointF(50, 48));
    p.drawLine(QPointF(50, 48), QPointF(50, 70));
    p.drawLine(QPointF(38, 52), QPointF(62, 52));
    p.drawLine(QPointF(38, 61), QPointF(62, 61));
}

void medical(QPainter &p) {
    fill(p);
    // The two bars are painted by separate calls, so the square they share stays solid. Put into
    // one path with the default odd-even fill, it would become a hole.
    p.drawRoundedRect(QRectF(38, 14, 24, 72), 5, 5);
    p.drawRoundedRect(QRectF(14, 38, 72, 24), 5, 5);
}

void lost(QPainter &p) {
    line(p, 7);
    p.drawEllipse(QRectF(16, 14, 48, 48));
    p.drawLine(QPointF(58, 58), QPointF(84, 84));
    line(p, 5);
    // drawArc counts in sixteenths of a degree, unlike arcTo, so the upper half of the circle is
    // 180 * 16. The arc's right end is (49, 32), where the next line takes over to form the hook
    // of a question mark.
    p.drawArc(QRectF(31, 24, 18, 16), 0, 180 * 16);
    p.drawLine(QPointF(49, 32), QPointF(40, 42));
    p.drawLine(QPointF(40, 42), QPointF(40, 46));
    fill(p);
    // The dot of the question mark, centred at x 40 under its stem.
    p.drawEllipse(QRectF(37, 50, 6, 6));
}

void car(QPainter &p) {
    line(p);
    QPainterPath body;
    body.moveTo(10, 70);
    body.lineTo(10, 54);
    body.lineTo(22, 50);
    body.lineTo(32, 32);
    body.lineTo(68, 32);
    body.lineTo(78, 50);
    body.lineTo(90, 54);
    body.lineTo(90, 70);
    body.closeSubpath();
    p.drawPath(body);
    p.drawLine(QPointF(22, 50), QPointF(78, 50));
    p.drawRoundedRect(QRectF(40, 18, 20, 10), 3, 3);
    fill(p);
    // The wheels are centred at y 73, close to the body's lower edge at y 70, and cover that line
    // where they meet it.
    p.drawEllipse(QRectF(18, 64, 18, 18));
    p.drawEllipse(QRectF(64, 64, 18, 18));
}

// A folding fan: the city's crafts.
void heritage(QPainter &p) {
    line(p, 5);
    // Seven ribs, 30 degrees apart, over the upper half circle around (50, 80): i = 0 ends at (10,
    // 80), i = 3 at (50, 40) and i = 6 at (90, 80).
    for (int i = 0; i <= 6; ++i) {
        const qreal a = M_PI + i * M_PI / 6;
        p.drawLine(QPointF(50, 80), QPointF(50 + 40 * std::cos(a), 80 + 40 * std::sin(a)));
    }
    // The box is centred on the ribs' pivot with radius 40, so the arc joins their tips. The next
    // arc does the same at radius 20, halfway along them. Moving the pivot means moving both
    // boxes.
    p.drawArc(QRectF(10, 40, 80, 80), 0, 180 * 16);
    p.drawArc(QRectF(30, 60, 40, 40), 0, 180 * 16);
    fill(p);
    p.drawEllipse(QRectF(45, 75, 10, 10));
}

void night(QPainter &p) {
    fill(p);
    QPainterPath moon;
    moon.addEllipse(QRectF(20, 18, 60, 60));
    QPainterPath bite;
    bite.addEllipse(QRectF(38, 8, 56, 56));
    // The bite is centred up and to the right of the moon, so removing it leaves a crescent that
    // is thickest at the lower left, about 22 units.
    p.drawPath(moon.subtracted(bite));
    p.drawEllipse(QRectF(66, 62, 8, 8));
    p.drawEllipse(QRectF(80, 40, 6, 6));
    p.drawEllipse(QRectF(58, 80, 5, 5));
}

// The fair's halls: a wide roof over booths.
void expo(QPainter &p) {
    line(p);
    QPainterPath roof;
    roof.moveTo(8, 44);
    roof.cubicTo(30, 18, 70, 18, 92, 44);
    p.drawPath(roof);
    p.drawLine(QPointF(14, 44), QPointF(14, 84));
    p.drawLine(QPointF(86, 44), QPointF(86, 84));
    p.drawLine(QPointF(8, 84), QPointF(92, 84));
    fill(p);
    // Booths 12 wide with gaps of 8, from x 24 to 76. Their height of 26 brings them down to the
    // ground line at y 84.
    for (qreal x : {24.0, 44.0, 64.0})
        p.drawRect(QRectF(x, 58, 12, 26));
}

void rule(QPainter &p) {
    line(p);
    p.drawRoundedRect(QRectF(20, 10, 60, 80), 6, 6);
    p.drawLine(QPointF(32, 30), QPointF(68, 30));
    p.drawLine(QPointF(32, 44), QPointF(68, 44));
    // Shorter than the lines above, which leaves room for the tick at the lower right.
    p.drawLine(QPointF(32, 58), QPointF(52, 58));
    p.drawLine(QPointF(50, 74), QPointF(58, 82));
    p.drawLine(QPointF(58, 82), QPointF(74, 64));
}

void person(QPainter &p) {
    line(p);
    p.drawEllipse(QRectF(32, 14, 36, 36));
    QPainterPath body;
    body.moveTo(16, 90);
    // Shoulders as one open curve. It peaks at y 69, not at the control points' 62, since a cubic
    // curve only leans towards them.
    body.cubicTo(16, 62, 84, 62, 84, 90);
    p.drawPath(body);
    // A headset.
    p.drawArc(QRectF(26, 8, 48, 44), 20 * 16, 140 * 16);
    fill(p);
    p.drawRoundedRect(QRectF(22, 28, 8, 14), 3, 3);
    p.drawRoundedRect(QRectF(70, 28, 8, 14), 3, 3);
}

// A cut-paper flower: paper cutting and the crafts.
void papercut(QPainter &p) {
    // Everything is gathered in paths first and painted once at the end, because the holes have to
    // be taken out of the shape: white paint could not open them afterwards.
    fill(p);
    QPainterPath flower;
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        flower.addEllipse(QPointF(50 + 24 * std::cos(a), 50 + 24 * std::sin(a)), 14, 14);
    }
    flower.addEllipse(QPointF(50, 50), 22, 22);
    QPainterPath holes;
    for (int i = 0; i < 8; ++i) {
        // Half a step of 22.5 degrees turns the ring of holes so that each lies between two
        // petals.
        const qreal a = i * M_PI / 4 + M_PI / 8;
        holes.addEllipse(QPointF(50 + 14 * std::cos(a), 50 + 14 * std::sin(a)), 4, 4);
    }
    holes.addEllipse(QPointF(50, 50), 7, 7);
    // simplified resolves the crossing outlines of the overlapping ellipses before the holes are
    // subtracted.
    p.drawPath(flower.simplified().subtracted(holes));
}

// A dragon's wave of body segments on poles.
void dragon(QPainter &p) {
    line(p, 4);
    QPainterPath body;
    body.moveTo(8, 50);
    body.cubicTo(24, 20, 40, 20, 50, 46);
    body.cubicTo(60, 72, 76, 72, 92, 40);
    // Replaces the pen alone. The empty brush set by line stays, so the wide stroke forms the body
    // and the open curve is not filled.
    p.setPen(QPen(Qt::white, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(body);
    line(p, 4);
    for (qreal x : {20.0, 50.0, 80.0})
        p.drawLine(QPointF(x, 62), QPointF(x, 92));
    fill(p);
    // The head covers the body's end at (92, 40) and reaches x 100, the edge of the grid.
    p.drawEllipse(QRectF(84, 28, 16, 16));
}

void music(QPainter &p) {
    line(p);
    // The stems stand at the right side of the note heads, overlapping them by 2 units so that no
    // gap shows.
    p.drawLine(QPointF(38, 70), QPointF(38, 20));
    p.drawLine(QPointF(78, 62), QPointF(78, 14));
    p.drawLine(QPointF(38, 20), QPointF(78, 14));
    p.drawLine(QPointF(38, 32), QPointF(78, 26));
    fill(p);
    p.drawEllipse(QRectF(18, 62, 22, 16));
    p.drawEllipse(QRectF(58, 54, 22, 16));
}

// Spinning plates on sticks: acrobatics.
void acrobat(QPainter &p) {
    line(p, 4);
    for (qreal x : {24.0, 50.0, 76.0}) {
        // The sticks fan out from one point at (50, 90) and end at y 40, the lower edge of the
        // plates.
        p.drawLine(QPointF(x, 40), QPointF(50, 90));
    }
    fill(p);
    for (qreal x : {24.0, 50.0, 76.0})
        p.drawEllipse(QRectF(x - 14, 30, 28, 10));
}

// Soup dumplings in a bamboo steamer: pleated tops twisted to a point, steam above.
void dumpling(QPainter &p) {
    line(p, 4);
    for (qreal x : {30.0, 50.0, 70.0}) {
        QPainterPath steam;
        steam.moveTo(x, 24);
        // The same S-shaped steam as in food, but shorter.
        steam.cubicTo(x - 6, 18, x + 6, 14, x, 6);
        p.drawPath(steam);
    }
    // Buns are 26 wide and 23 apart, so neighbours overlap by 3 units: 14 to 40, 37 to 63 and 60
    // to 86.
    for (qreal cx : {27.0, 50.0, 73.0}) {
        QPainterPath bun;
        bun.moveTo(cx - 13, 60);
        bun.cubicTo(cx - 13, 46, cx - 6, 40, cx, 33);
        bun.cubicTo(cx + 6, 40, cx + 13, 46, cx + 13, 60);
        p.drawPath(bun);
        // Two pleats spread from just under the twisted tip, 6 units to either side.
        p.drawLine(QPointF(cx, 36), QPointF(cx - 6, 56));
        p.drawLine(QPointF(cx, 36), QPointF(cx + 6, 56));
    }
    line(p);
    // The steamer's upper edge is at y 60, where the buns' open outlines end, and so closes them
    // from below.
    p.drawRoundedRect(QRectF(8, 60, 84, 28), 6, 6);
    line(p, 3);
    p.drawLine(QPointF(10, 71), QPointF(90, 71));
    for (qreal x : {26.0, 42.0, 58.0, 74.0})
        p.drawLine(QPointF(x, 74), QPointF(x, 85));
}

void tower(QPainter &p) {
    line(p, 5);
    p.drawLine(QPointF(50, 4), QPointF(50, 22));
    p.drawLine(QPointF(40, 38), QPointF(32, 92));
    p.drawLine(QPointF(60, 38), QPointF(68, 92));
    fill(p);
    // Drawn after the mast and legs, the ball covers their ends at y 22 and y 38, joining all
    // three.
    p.drawEllipse(QRectF(38, 18, 24, 24));
    p.drawEllipse(QRectF(42, 56, 16, 16));
}

// A second name for the same picture: a change to shopping shows up here too.
void bag(QPainter &p) {
    shopping(p);
}

void tag(QPainter &p) {
    line(p);
    QPainterPath shape;
    shape.moveTo(50, 10);
    shape.lineTo(88, 10);
    shape.lineTo(88, 48);
    shape.lineTo(46, 90);
    shape.lineTo(8, 52);
    shape.closeSubpath();
    p.drawPath(shape);
    fill(p);
    // The eyelet is a white dot inside the outline, not a hole.
    p.drawEllipse(QRectF(68, 22, 10, 10));
}

void hills(QPainter &p) {
    fill(p);
    p.drawPolygon(QPolygonF(
        {QPointF(4, 86), QPointF(36, 34), QPointF(58, 66), QPointF(70, 50), QPointF(96, 86)}));
    p.drawEllipse(QRectF(66, 12, 18, 18));
}

void boat(QPainter &p) {
    fill(p);
    p.drawPolygon(QPolygonF({QPointF(8, 60), QPointF(92, 60), QPointF(80, 78), QPointF(18, 78)}));
    p.drawRect(QRectF(30, 44, 40, 16));
    p.drawRect(QRectF(40, 34, 20, 10));
    line(p, 4);
    for (qreal y : {86.0, 94.0}) {
        QPainterPath wave;
        wave.moveTo(10, y);
        for (int i = 0; i < 4; ++i)
            wave.cubicTo(10 + i * 20 + 5, y - 4, 10 + i * 20 + 15, y + 4, 10 + (i + 1) * 20, y);
        p.drawPath(wave);
    }
}

void phone(QPainter &p) {
    fill(p);
    QPainterPath handset;
    handset.moveTo(24, 12);
    handset.lineTo(40, 12);
    handset.lineTo(46, 32);
    handset.lineTo(36, 40);
    handset.cubicTo(42, 54, 48, 60, 62, 66);
    handset.lineTo(70, 56);
    handset.lineTo(90, 62);
    handset.lineTo(90, 78);
    // The last curve ends on the starting point (24, 12), which closes the handset.
    handset.cubicTo(50, 88, 14, 52, 24, 12);
    p.drawPath(handset);
}

void box(QPainter &p) {
    line(p);
    p.drawPolygon(QPolygonF({QPointF(14, 30), QPointF(50, 14), QPointF(86, 30), QPointF(86, 74),
                             QPointF(50, 90), QPointF(14, 74)}));
    // A polyline, unlike a polygon, is not closed. Only the two front edges of the lid are drawn,
    // meeting at (50, 46), where the upright edge begins.
    p.drawPolyline(QPolygonF({QPointF(14, 30), QPointF(50, 46), QPointF(86, 30)}));
    p.drawLine(QPointF(50, 46), QPointF(50, 90));
}

void sofa(QPainter &p) {
    line(p);
    p.drawRoundedRect(QRectF(20, 26, 60, 30), 8, 8);
    p.drawRoundedRect(QRectF(8, 46, 84, 26), 8, 8);
    p.drawLine(QPointF(18, 72), QPointF(18, 84));
    p.drawLine(QPointF(82, 72), QPointF(82, 84));
}

void bolt(QPainter &p) {
    fill(p);
    p.drawPolygon(QPolygonF({QPointF(58, 6), QPointF(22, 56), QPointF(46, 56), QPointF(38, 94),
                             QPointF(78, 40), QPointF(54, 40)}));
}

void gate(QPainter &p) {
    line(p);
    p.drawRect(QRectF(16, 30, 68, 62));
    QPainterPath arch;
    arch.moveTo(36, 92);
    // The doorway stays open at the bottom, since both sides end on the building's lower edge at y
    // 92.
    arch.lineTo(36, 58);
    arch.cubicTo(36, 44, 64, 44, 64, 58);
    arch.lineTo(64, 92);
    p.drawPath(arch);
    fill(p);
    p.drawPolygon(QPolygonF({QPointF(8, 32), QPointF(50, 8), QPointF(92, 32)}));
}

void pavilion(QPainter &p) {
    fill(p);
    QPainterPath roof;
    roof.moveTo(4, 40);
    // The two curves mirror each other about x 50 and sag on the way up, which gives the roof its
    // swept eaves.
    roof.cubicTo(30, 34, 40, 24, 50, 10);
    roof.cubicTo(60, 24, 70, 34, 96, 40);
    roof.closeSubpath();
    p.drawPath(roof);
    p.drawRect(QRectF(18, 40, 64, 6));
    line(p, 5);
    p.drawLine(QPointF(26, 46), QPointF(26, 78));
    p.drawLine(QPointF(74, 46), QPointF(74, 78));
    p.drawLine(QPointF(10, 80), QPointF(90, 80));
    line(p, 3);
    p.drawLine(QPointF(16, 90), QPointF(40, 90));
    p.drawLine(QPointF(56, 90), QPointF(84, 90));
}

// An old villa of the former concessions under a plane tree.
void villa(QPainter &p) {
    fill(p);
    p.drawPolygon(QPolygonF({QPointF(8, 44), QPointF(38, 20), QPointF(68, 44)}));
    p.drawRect(QRectF(52, 20, 7, 14));
    // This overload takes a centre and two radii, not a box: the crown spans x 66 to 94 and y 28
    // to 60, and the trunk starts inside it at y 58.
    p.drawEllipse(QPointF(80, 44), 14, 16);
    line(p, 5);
    p.drawRect(QRectF(14, 44, 48, 42));
    p.drawLine(QPointF(80, 58), QPointF(80, 88));
    p.drawLine(QPointF(4, 88), QPointF(96, 88));
    fill(p);
    p.drawRect(QRectF(21, 52, 10, 10));
    p.drawRect(QRectF(45, 52, 10, 10));
    QPainterPath door;
    door.moveTo(32, 86);
    door.lineTo(32, 74);
    // The negative sweep runs clockwise, from (32, 74) over the top at (38, 68) to (44, 74). A
    // positive one would dip downwards into the door.
    door.arcTo(QRectF(32, 68, 12, 12), 180, -180);
    door.lineTo(44, 86);
    door.closeSubpath();
    p.drawPath(door);
}

// A paw print.
void paw(QPainter &p) {
    fill(p);
    QPainterPath pad;
    // The pad starts and ends at (50, 50), and its left half mirrors the right about x 50; the
    // toes are paired the same way.
    pad.moveTo(50, 50);
    pad.cubicTo(70, 50, 84, 70, 76, 82);
    pad.cubicTo(68, 92, 58, 84, 50, 84);
    pad.cubicTo(42, 84, 32, 92, 24, 82);
    pad.cubicTo(16, 70, 30, 50, 50, 50);
    p.drawPath(pad);
    p.drawEllipse(QPointF(18, 44), 9, 12);
    p.drawEllipse(QPointF(36, 24), 9, 13);
    p.drawEllipse(QPointF(64, 24), 9, 13);
    p.drawEllipse(QPointF(82, 44), 9, 12);
}

void badge(QPainter &p) {
    line(p);
    p.drawRoundedRect(QRectF(18, 20, 64, 72), 8, 8);
    // Two straps that end on the card's upper edge at y 20.
    p.drawLine(QPointF(40, 8), QPointF(40, 20));
    p.drawLine(QPointF(60, 8), QPointF(60, 20));
    p.drawEllipse(QRectF(38, 34, 24, 24));
    p.drawLine(QPointF(30, 70), QPointF(70, 70));
    p.drawLine(QPointF(36, 80), QPointF(64, 80));
}

using Draw = std::function<void(QPainter &)>;

// Built on the first call and kept for the rest of the run. The keys are the names that draw
// accepts, matched exactly and with regard to case, so a new pictogram needs an entry here as well
// as its function.
const std::map<QString, Draw> &table() {
    static const std::map<QString, Draw> kTable{
        {"show", show},
        {"hotel", hotel},
        {"shopping", shopping},
        {"travel", travel},
        {"card", card},
        {"transport", transport},
        {"web", web},
        {"food", food},
        {"star", star},
        {"visa", visa},
        {"translate", translate},
        {"money", money},
        {"medical", medical},
        {"lost", lost},
        {"car", car},
        {"heritage", heritage},
        {"night", night},
        {"expo", expo},
        {"rule", rule},
        {"person", person},
        {"papercut", papercut},
        {"dragon", dragon},
        {"music", music},
        {"acrobat", acrobat},
        {"dumpling", dumpling},
        {"tower", tower},
        {"bag", bag},
        {"tag", tag},
        {"hills", hills},
        {"boat", boat},
        {"phone", phone},
        {"box", box},
        {"sofa", sofa},
        {"bolt", bolt},
        {"gate", gate},
        {"pavilion", pavilion},
        {"badge", badge},
        {"villa", villa},
        {"paw", paw},
    };
    return kTable;
}

} // namespace

// Returns false for an unknown name before touching the painter. Otherwise it paints over what is
// already there, without clearing a background.
bool draw(QPainter &p, const QString &name) {
    const auto it = table().find(name);
    if (it == table().end())
        return false;
    // The pictograms change pen and brush freely, and the hint below is set too; the restore gives
    // the caller its own settings back.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    it->second(p);
    p.restore();
    return true;
}

} // namespace pictograms
