// SPDX-License-Identifier: MIT
#include "tools/cardart/courts.h"

#include "tools/cardart/canvas.h"
#include "tools/cardart/courtfigures.h"
#include "tools/cardart/glyphs.h"

#include <QPainter>

namespace {

// The frame stands clear of the corner indices; inside it the upper half
// holds the figure and the lower half is the same figure turned around.
constexpr QRect Frame(13, 8, CourtHalfWidth + 2, 2 * CourtHalfHeight + 2);
static_assert(Frame.right() == CardWidth - 1 - Frame.left());
static_assert(Frame.bottom() == CardHeight - 1 - Frame.top());

constexpr QRgb Paper = qRgb(255, 250, 230);

struct SuitColours {
    QRgb robe, robeShade, second, secondShade;
};

// Each suit dresses its courts in its own colours, so a glance at the
// figure tells the suit; the black suits wear no red at all.
SuitColours coloursOf(Suit suit)
{
    constexpr QRgb red = Colours::Red, darkRed = qRgb(130, 0, 0);
    constexpr QRgb blue = qRgb(0, 64, 176), darkBlue = qRgb(0, 32, 110);
    constexpr QRgb green = qRgb(0, 130, 60), darkGreen = qRgb(0, 80, 30);
    switch (suit) {
    case Suit::Spade: return {blue, darkBlue, green, darkGreen};
    case Suit::Heart: return {red, darkRed, blue, darkBlue};
    case Suit::Diamond: return {red, darkRed, green, darkGreen};
    case Suit::Club: return {green, darkGreen, blue, darkBlue};
    }
    return {};
}

QImage paintHalf(const PixelRows &rows, Suit suit)
{
    const SuitColours suitColours = coloursOf(suit);
    const QHash<char, QRgb> palette = {
        {'K', Colours::Black},          {'S', qRgb(255, 218, 185)}, {'s', qRgb(230, 170, 140)},
        {'L', qRgb(180, 90, 80)},       {'W', Colours::White},      {'g', qRgb(170, 170, 170)},
        {'d', qRgb(100, 100, 100)},     {'Y', qRgb(240, 192, 0)},   {'y', qRgb(180, 130, 0)},
        {'H', qRgb(150, 80, 20)},       {'G', qRgb(0, 136, 0)},     {'R', suitColours.robe},
        {'r', suitColours.robeShade},   {'B', suitColours.second},  {'b', suitColours.secondShade},
    };
    QImage half(CourtHalfWidth, CourtHalfHeight, QImage::Format_RGB32);
    half.fill(Paper);
    paint(half, rows, {0, 0}, palette);
    return half;
}

}

void drawCourt(QImage &card, const CardFace &face)
{
    QImage figure = paintHalf(courtHalf(face.rank), face.suit);
    // The suit sign beside the figure's head, as on a printed court card.
    stamp(figure, pip(face.suit), {1, 1}, inkOf(face.suit));
    const QPoint inside = Frame.topLeft() + QPoint(1, 1);
    paste(card, figure, inside, Turn::Upright);
    paste(card, figure, inside, Turn::UpsideDown);
    QPainter painter(&card);
    painter.setPen(QColor(Colours::Black));
    painter.drawRect(Frame.adjusted(0, 0, -1, -1));
}
