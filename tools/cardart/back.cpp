// SPDX-License-Identifier: MIT
#include "tools/cardart/back.h"

#include "tools/cardart/canvas.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Paints the back of a card into a blank card, inside a scene inset 3 pixels from each edge (65 by
// 90 pixels, x 3 to 67, y 3 to 92). drawBack sets the order: sky rows go straight into the image,
// then a painter clipped to the scene draws the sun and clouds smoothed, the sea in hard pixels,
// and the beach and palm smoothed again. Last it draws a black frame outside the clip. Sand grains
// are set pixel by pixel after the painter has ended, so they see the finished picture. The shared
// constants Scene, Horizon, ShoreTop and Sand tie these steps together.
constexpr QRect Scene(3, 3, CardWidth - 6, CardHeight - 6);
constexpr int Horizon = 52;
constexpr int ShoreTop = 68;
constexpr QRgb Sand = qRgb(236, 206, 140);

// Integer steps from one colour to another: step 0 gives `from`, step == steps gives `to`; e.g.
// red 40 to 170 at step 24 of 49 gives 40 + 130*24/49 = 103.
QRgb blend(QRgb from, QRgb to, int step, int steps)
{
    auto mix = [&](int a, int b) { return a + (b - a) * step / steps; };
    return qRgb(mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)), mix(qBlue(from), qBlue(to)));
}

void drawSky(QImage &card)
{
    // Bands of whole rows rather than a smooth gradient, so the picture is
    // the same on every machine and stays crisp.
    const QRgb high = qRgb(40, 110, 210);
    const QRgb low = qRgb(170, 215, 250);
    // Rows 3 to 51 use steps 0 to 48 of 49, so the lowest sky row stops one band short of the pale
    // colour.
    for (int y = Scene.top(); y < Horizon; ++y) {
        const QRgb colour = blend(high, low, y - Scene.top(), Horizon - Scene.top());
        for (int x = Scene.left(); x <= Scene.right(); ++x)
            card.setPixel(x, y, colour);
    }
}

void drawClouds(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255));
    for (QPointF cloud : {QPointF(14, 13), QPointF(40, 38)}) {
        painter.drawEllipse(cloud, 6, 2.5);
        painter.drawEllipse(cloud + QPointF(4, -2), 4, 3);
        painter.drawEllipse(cloud + QPointF(-3, -1.5), 3, 2.5);
    }
}

void drawSun(QPainter &painter)
{
    const QPointF centre(52, 19);
    painter.setPen(QPen(QColor(255, 200, 40), 1.5, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays 30 degrees apart, each from radius 10 to 13, drawn before the discs, which cover
    // nothing of them since the discs end at 8.5.
    for (int ray = 0; ray < 12; ++ray) {
        QTransform turn;
        turn.rotate(ray * 30);
        painter.drawLine(centre + turn.map(QPointF(10, 0)), centre + turn.map(QPointF(13, 0)));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 170, 0));
    // An orange disc under a yellow one one pixel smaller leaves an orange rim.
    painter.drawEllipse(centre, 8.5, 8.5);
    painter.setBrush(QColor(255, 230, 50));
    painter.drawEllipse(centre, 7.5, 7.5);
}

void drawSea(QPainter &painter)
{
    // Rows 52 to 71: four rows below ShoreTop so the water runs under the beach's curved edge
    // without a gap.
    painter.fillRect(QRect(Scene.left(), Horizon, Scene.width(), ShoreTop - Horizon + 4), QColor(0, 90, 170));
    painter.fillRect(QRect(Scene.left(), Horizon, Scene.width(), 1), QColor(0, 60, 130));
    // The waves are whole pixels: short crisp dashes, longer nearer the shore.
    painter.setPen(QColor(120, 190, 240));
    // Wave rows at y 55, 59, 63 and 67 with dashes 2 to 5 pixels long; odd rows start 5 pixels
    // further right, and each row stops a dash short of the right edge.
    for (int row = 0; row < 4; ++row) {
        const int y = Horizon + 3 + row * 4;
        const int dash = 2 + row;
        for (int x = Scene.left() + 2 + (row % 2) * 5; x < Scene.right() - dash; x += 11)
            painter.drawLine(x, y, x + dash - 1, y);
    }
    // a sail on the horizon
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255));
    painter.drawPolygon(QPolygon({{58, Horizon - 8}, {58, Horizon - 1}, {53, Horizon - 1}}));
    // An 8 by 2 hull whose top row sits on the horizon line.
    painter.fillRect(QRect(52, Horizon, 8, 2), QColor(110, 60, 20));
}

void drawBeach(QPainter &painter)
{
    QPainterPath sand;
    sand.moveTo(Scene.left(), ShoreTop + 6);
    sand.cubicTo(20, ShoreTop - 2, 45, ShoreTop + 2, Scene.right() + 1, ShoreTop);
    sand.lineTo(Scene.right() + 1, Scene.bottom() + 1);
    sand.lineTo(Scene.left(), Scene.bottom() + 1);
    sand.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255));
    // The same outline one pixel higher in white, then the sand over it, leaves a one-pixel line
    // of surf along the shore.
    painter.drawPath(sand.translated(0, -1));
    painter.setBrush(QColor(Sand));
    painter.drawPath(sand);
    painter.setBrush(QColor(200, 160, 100));
    // A darker patch at the palm's foot, which also keeps grains off it since they only land on
    // pure Sand.
    painter.drawEllipse(QPointF(27, 85), 11, 2.5);
}

void drawSandGrains(QImage &card)
{
    // A fixed scatter of darker grains on the bare sand, from a small linear
    // congruential sequence so that it is the same on every run.
    const QRgb grain = qRgb(205, 170, 105);
    unsigned state = 12345;
    // Returns a number from 0 to range - 1, taken from the state above its lowest 8 bits.
    auto next = [&state](int range) {
        state = state * 1103515245u + 12345u;
        return int((state >> 8) % unsigned(range));
    };
    for (int i = 0; i < 70; ++i) {
        const int x = Scene.left() + next(Scene.width());
        // Rows 72 to 91, below the shore's highest point.
        const int y = ShoreTop + 4 + next(Scene.bottom() - ShoreTop - 4);
        // Only exact Sand pixels change, so grains skip the shadow, the trunk, the surf line and
        // smoothed edges; up to 70 grains land, fewer where a try misses or repeats.
        if (card.pixel(x, y) == Sand)
            card.setPixel(x, y, grain);
    }
}

void drawPalm(QPainter &painter)
{
    const QPointF foot(22, 84);
    const QPointF crown(34, 33);
    QPainterPath trunk;
    // Two curves bound the trunk: 6 pixels wide at the foot, 4 at the crown.
    trunk.moveTo(foot + QPointF(-3, 0));
    trunk.cubicTo(QPointF(16, 64), QPointF(22, 44), crown + QPointF(-2, 0));
    trunk.lineTo(crown + QPointF(2, 0));
    trunk.cubicTo(QPointF(26, 46), QPointF(20, 64), foot + QPointF(3, 0));
    trunk.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(140, 88, 36));
    painter.drawPath(trunk);
    // the rings of the trunk
    QPainterPath spine;
    spine.moveTo(foot);
    spine.cubicTo(QPointF(18, 64), QPointF(24, 45), crown);
    painter.setPen(QPen(QColor(95, 55, 20), 1));
    constexpr int rings = 12;
    for (int ring = 1; ring < rings; ++ring) {
        const double at = double(ring) / rings;
        const QPointF point = spine.pointAtPercent(at);
        // Qt gives the angle in degrees counter-clockwise while y grows downward, hence the minus
        // sign before turning it into radians.
        const double angle = -spine.angleAtPercent(at) * M_PI / 180;
        // A 2.5-pixel half-length at right angles to the spine, so each of the 11 rings crosses
        // the trunk.
        const QPointF across(-std::sin(angle) * 2.5, std::cos(angle) * 2.5);
        painter.drawLine(point - across, point + across);
    }

    const QPointF tips[] = {{9, 40}, {12, 27}, {25, 17}, {43, 19}, {58, 30}, {57, 45}, {17, 50}};
    for (QPointF tip : tips) {
        // Lifting the midpoint 6 pixels makes each leaf arch upward.
        const QPointF mid = (crown + tip) / 2 + QPointF(0, -6);
        QPainterPath leaf;
        leaf.moveTo(crown);
        // A leaf is the lens between two curves bent 4 pixels above and below that raised
        // midpoint.
        leaf.quadTo(mid + QPointF(0, -4), tip);
        leaf.quadTo(mid + QPointF(0, 4), crown);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(20, 110, 30));
        painter.drawPath(leaf);
        QPainterPath rib;
        rib.moveTo(crown);
        rib.quadTo(mid + QPointF(0, -1), tip);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(70, 170, 60), 1));
        painter.drawPath(rib);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 50, 20));
    painter.drawEllipse(crown + QPointF(-3, 3), 2.5, 2.5);
    painter.drawEllipse(crown + QPointF(2, 4), 2.5, 2.5);
}

}

QImage drawBack()
{
    QImage card = blankCard(Colours::White);
    drawSky(card);
    QPainter painter(&card);
    // The clip keeps the sun, the sea and the palm's leaves off the card's white margin and
    // border.
    painter.setClipRect(Scene);
    painter.setRenderHint(QPainter::Antialiasing);
    drawSun(painter);
    drawClouds(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawSea(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    drawBeach(painter);
    drawPalm(painter);
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(Colours::Black));
    painter.setBrush(Qt::NoBrush);
    // With a 1-pixel pen a QRect's outline reaches one pixel past its right and bottom edges, so
    // this frame lands on x 2 and 68 and y 2 and 93, just outside the scene.
    painter.drawRect(Scene.adjusted(-1, -1, 0, 0));
    painter.end();
    // Runs once the painter has ended, reading the finished pixels.
    drawSandGrains(card);
    return card;
}
