// SPDX-License-Identifier: MIT
#include "tools/cardart/faces.h"

#include "tools/cardart/canvas.h"
#include "tools/cardart/courts.h"
#include "tools/cardart/glyphs.h"
#include "tools/cardart/suitshapes.h"

#include <QPainter>

#include <vector>

namespace {

// The pip grid: three columns, and rows chosen so that every pip of the
// lower half is the 180-degree image of one in the upper half.
constexpr int LeftColumn = 16;
// MiddleColumn centres a pip across the card; RightColumn keeps the same margin from the right
// edge that LeftColumn keeps from the left.
constexpr int MiddleColumn = (CardWidth - PipWidth) / 2;
constexpr int RightColumn = CardWidth - PipWidth - LeftColumn;
constexpr int TopRow = 9;
// A pip at row y lands, turned half round, at CardHeight - PipHeight - y; each lower row is
// derived from an upper one this way.
constexpr int BottomRow = CardHeight - PipHeight - TopRow;
constexpr int CentreRow = (CardHeight - PipHeight) / 2;
// A third of the way from TopRow to BottomRow; its mirror, LowerQuarterRow, lies the same step
// above BottomRow.
constexpr int UpperQuarterRow = TopRow + (BottomRow - TopRow) / 3;
constexpr int LowerQuarterRow = CardHeight - PipHeight - UpperQuarterRow;
// Halfway between TopRow and CentreRow, rounded up.
constexpr int UpperSeventhRow = (TopRow + CentreRow + 1) / 2;
constexpr int LowerSeventhRow = CardHeight - PipHeight - UpperSeventhRow;
// Halfway between TopRow and UpperQuarterRow, rounded up.
constexpr int UpperTenthRow = (TopRow + UpperQuarterRow + 1) / 2;
constexpr int LowerTenthRow = CardHeight - PipHeight - UpperTenthRow;

// The top-left corners of the pips on a number card; empty for the ace and the courts, which are
// drawn another way.
std::vector<QPoint> pipPlaces(Rank rank)
{
    const QPoint top(MiddleColumn, TopRow), bottom(MiddleColumn, BottomRow),
        centre(MiddleColumn, CentreRow);
    const std::vector<QPoint> corners = {{LeftColumn, TopRow}, {RightColumn, TopRow},
                                         {LeftColumn, BottomRow}, {RightColumn, BottomRow}};
    const std::vector<QPoint> sides = {{LeftColumn, CentreRow}, {RightColumn, CentreRow}};
    const std::vector<QPoint> quarters = {{LeftColumn, UpperQuarterRow}, {RightColumn, UpperQuarterRow},
                                          {LeftColumn, LowerQuarterRow}, {RightColumn, LowerQuarterRow}};
    // Takes the first list by value, so corners, sides and quarters stay unchanged for the other
    // cases.
    auto join = [](std::vector<QPoint> places, const std::vector<QPoint> &more) {
        places.insert(places.end(), more.begin(), more.end());
        return places;
    };
    switch (rank) {
    case Rank::Two: return {top, bottom};
    case Rank::Three: return {top, centre, bottom};
    case Rank::Four: return corners;
    case Rank::Five: return join(corners, {centre});
    case Rank::Six: return join(corners, sides);
    // The seven adds one middle pip above the centre, and no partner below it.
    case Rank::Seven: return join(join(corners, sides), {{MiddleColumn, UpperSeventhRow}});
    case Rank::Eight:
        return join(join(corners, sides),
                    {{MiddleColumn, UpperSeventhRow}, {MiddleColumn, LowerSeventhRow}});
    // The nine puts four pips on each side column plus one in the centre.
    case Rank::Nine: return join(join(corners, quarters), {centre});
    case Rank::Ten:
        return join(join(corners, quarters),
                    {{MiddleColumn, UpperTenthRow}, {MiddleColumn, LowerTenthRow}});
    case Rank::Ace:
    case Rank::Jack:
    case Rank::Queen:
    case Rank::King:
        break;
    }
    // Reached only for a rank the switch does not list; it gives no pips.
    return {};
}

void drawPips(QImage &card, const CardFace &face)
{
    for (QPoint place : pipPlaces(face.rank)) {
        // Pips below the middle are printed upside down, as on a real deck.
        const bool lower = place.y() > CentreRow;
        if (lower) {
            // The mirrored upper place is passed, in the same way that drawCornerIndex passes one
            // position for both turns: a pip at BottomRow gives CardHeight - PipHeight - BottomRow
            // = TopRow.
            const QPoint turned(CardWidth - PipWidth - place.x(), CardHeight - PipHeight - place.y());
            stamp(card, pip(face.suit), turned, inkOf(face.suit), Turn::UpsideDown);
        } else {
            stamp(card, pip(face.suit), place, inkOf(face.suit));
        }
    }
}

void drawCornerIndex(QImage &card, const CardFace &face, Turn turn)
{
    // Each glyph is centred on column 8: a glyph 5 wide starts at 8 - (5 + 1) / 2 = 5.
    constexpr int indexCentre = 8;
    constexpr int rankTop = 4;
    constexpr int suitTop = 15;
    const PixelRows &rank = rankGlyph(face.rank);
    const PixelRows &suit = cornerSuit(face.suit);
    const QRgb ink = inkOf(face.suit);
    // The same positions serve both calls; only the turn differs between the top-left and the
    // opposite corner.
    stamp(card, rank, {indexCentre - (rowsWidth(rank) + 1) / 2, rankTop}, ink, turn);
    stamp(card, suit, {indexCentre - (rowsWidth(suit) + 1) / 2, suitTop}, ink, turn);
}

// The ace of spades carries the deck's one large ornamented sign: a white
// inlay following the blade, a small spade at its heart and scrolls
// curling away from the foot.
void drawAceOfSpades(QPainter &painter)
{
    constexpr double width = 41;
    constexpr double height = 50;
    constexpr double centre = CardWidth / 2.0;
    // A 41 x 50 box centred on the card.
    const QRectF box(centre - width / 2, (CardHeight - height) / 2.0, width, height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Colours::Black));
    painter.drawPath(suitPath(Suit::Spade, box));

    QTransform upsideDown;
    // Flips about the line at box.top() + 0.37 * height, so the heart's point turns upward and the
    // inlay stays within the upper 74 percent of the box.
    upsideDown.translate(0, 2 * box.top() + 0.74 * height);
    upsideDown.scale(1, -1);
    const QRectF inlay(box.left() + 4.5, box.top() + 4, width - 9, 0.74 * height - 9);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(Colours::White), 1.3));
    // Drawn as a white outline only, since the brush is off.
    painter.drawPath(upsideDown.map(suitPath(Suit::Heart, inlay)));

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Colours::White));
    // An 11 x 13 white spade, centred, 15 pixels below the top of the box.
    painter.drawPath(suitPath(Suit::Spade, QRectF(centre - 5.5, box.top() + 15, 11, 13)));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(Colours::Black), 1.4, Qt::SolidLine, Qt::RoundCap));
    // The scrolls sit one pixel above the bottom of the box.
    const double foot = box.bottom() - 1;
    // side -1 draws the left scroll and 1 its mirror on the right.
    for (int side : {-1, 1}) {
        QPainterPath scroll;
        scroll.moveTo(centre + side * 9, foot);
        // Each scroll starts 9 pixels out from the centre, swings out to about 21 pixels, curls
        // back up to 8 pixels above the foot and ends at 18 pixels out.
        scroll.cubicTo(centre + side * 17, foot, centre + side * 21, foot - 4, centre + side * 20, foot - 8);
        scroll.cubicTo(centre + side * 19, foot - 11, centre + side * 15, foot - 11, centre + side * 15, foot - 8);
        scroll.cubicTo(centre + side * 15, foot - 6, centre + side * 17, foot - 5, centre + side * 18, foot - 7);
        painter.drawPath(scroll);
    }
}

void drawAce(QImage &card, Suit suit)
{
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    // Other aces get a plain 27 x 30 sign in their suit's ink.
    if (suit == Suit::Spade) {
        drawAceOfSpades(painter);
        return;
    }
    constexpr int width = 27;
    constexpr int height = 30;
    const QRectF box((CardWidth - width) / 2.0, (CardHeight - height) / 2.0, width, height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(inkOf(suit)));
    painter.drawPath(suitPath(suit, box));
}

}

QImage drawFace(const CardFace &face)
{
    QImage card = blankCard(Colours::White);
    drawCornerIndex(card, face, Turn::Upright);
    drawCornerIndex(card, face, Turn::UpsideDown);
    // Ace is tested first; of the other ranks, those at or below Ten get pips, and every rank
    // above goes to drawCourt.
    if (face.rank == Rank::Ace)
        drawAce(card, face.suit);
    else if (face.rank <= Rank::Ten)
        drawPips(card, face);
    else
        drawCourt(card, face);
    return card;
}
