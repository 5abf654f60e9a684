// SPDX-License-Identifier: MIT
#include "back.h"

#include "canvas.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QRect Scene(3, 3, CardWidth - 6, CardHeight - 6);
constexpr int Horizon = 52;
constexpr int ShoreTop = 68;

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
    for (int y = Scene.top(); y < Horizon; ++y) {
        const QRgb colour = blend(high, low, y - Scene.top(), Horizon - Scene.top());
        for (int x = Scene.left(); x <= Scene.right(); ++x)
            card.setPixel(x, y, colour);
    }
}

void drawSea(QPainter &painter)
{
    painter.fillRect(QRect(Scene.left(), Horizon, Scene.width(), ShoreTop - Horizon + 4), QColor(0, 90, 170));
    painter.setPen(QColor(120, 190, 240));
    for (int row = 0; row < 4; ++row) {
        const int y = Horizon + 3 + row * 4;
        for (int x = Scene.left() + 2 + (row % 2) * 5; x < Scene.right() - 3; x += 11)
            painter.drawLine(x, y, x + 4, y);
    }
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
    painter.drawPath(sand.translated(0, -1));
    painter.setBrush(QColor(236, 206, 140));
    painter.drawPath(sand);
}

void drawSun(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 230, 60));
    painter.drawEllipse(QPointF(52, 20), 9, 9);
}

void drawPalm(QPainter &painter)
{
    const QPointF foot(22, 84);
    const QPointF crown(34, 33);
    QPainterPath trunk;
    trunk.moveTo(foot + QPointF(-3, 0));
    trunk.cubicTo(QPointF(16, 64), QPointF(22, 44), crown + QPointF(-2, 0));
    trunk.lineTo(crown + QPointF(2, 0));
    trunk.cubicTo(QPointF(26, 46), QPointF(20, 64), foot + QPointF(3, 0));
    trunk.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(130, 80, 30));
    painter.drawPath(trunk);

    painter.setBrush(QColor(30, 140, 40));
    const QPointF tips[] = {{10, 38}, {14, 27}, {27, 19}, {44, 21}, {58, 32}, {56, 44}, {16, 48}};
    for (QPointF tip : tips) {
        const QPointF mid = (crown + tip) / 2 + QPointF(0, -6);
        QPainterPath leaf;
        leaf.moveTo(crown);
        leaf.quadTo(mid + QPointF(0, -3), tip);
        leaf.quadTo(mid + QPointF(0, 3), crown);
        painter.drawPath(leaf);
    }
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
    painter.setClipRect(Scene);
    painter.setRenderHint(QPainter::Antialiasing);
    drawSun(painter);
    drawSea(painter);
    drawBeach(painter);
    drawPalm(painter);
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(Colours::Black));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(Scene.adjusted(-1, -1, 0, 0));
    return card;
}
