// SPDX-License-Identifier: MIT
#include "tools/cardart/suitshapes.h"

namespace {

// Each shape is drawn on a 1 x 1 square and scaled into the box, so the
// halves are exact mirror images about the vertical centre line.
QPainterPath unitSpade()
{
    QPainterPath path;
    // The spade starts at its tip; each point on the left is the mirror, at 1 - x, of one on the
    // right, such as 0.74 and 0.26 at the foot.
    path.moveTo(0.5, 0.0);
    path.cubicTo(0.58, 0.16, 1.0, 0.30, 1.0, 0.56);
    path.cubicTo(1.0, 0.74, 0.74, 0.84, 0.54, 0.68);
    path.cubicTo(0.56, 0.84, 0.62, 0.94, 0.74, 1.0);
    path.lineTo(0.26, 1.0);
    path.cubicTo(0.38, 0.94, 0.44, 0.84, 0.46, 0.68);
    path.cubicTo(0.26, 0.84, 0.0, 0.74, 0.0, 0.56);
    path.cubicTo(0.0, 0.30, 0.42, 0.16, 0.5, 0.0);
    path.closeSubpath();
    return path;
}

QPainterPath unitHeart()
{
    QPainterPath path;
    // The heart starts at the notch, 0.22 down the centre line, and has its point at (0.5, 1).
    path.moveTo(0.5, 0.22);
    path.cubicTo(0.56, 0.02, 0.98, -0.04, 1.0, 0.28);
    path.cubicTo(1.0, 0.56, 0.66, 0.72, 0.5, 1.0);
    path.cubicTo(0.34, 0.72, 0.0, 0.56, 0.0, 0.28);
    path.cubicTo(0.02, -0.04, 0.44, 0.02, 0.5, 0.22);
    path.closeSubpath();
    return path;
}

QPainterPath unitDiamond()
{
    QPainterPath path;
    path.moveTo(0.5, 0.0);
    // The control points lie toward the centre, so the four sides bow inward.
    path.quadTo(0.72, 0.3, 1.0, 0.5);
    path.quadTo(0.72, 0.7, 0.5, 1.0);
    path.quadTo(0.28, 0.7, 0.0, 0.5);
    path.quadTo(0.28, 0.3, 0.5, 0.0);
    path.closeSubpath();
    return path;
}

QPainterPath unitClub()
{
    QPainterPath path;
    // QPainterPath fills odd-even by default, which would leave holes where the lobes and the stem
    // overlap; winding fill makes one solid sign.
    path.setFillRule(Qt::WindingFill);
    constexpr double lobe = 0.46;
    // Lobes 0.46 across: one centred at the top, two touching the left and right edges from 0.34
    // to 0.80 down.
    path.addEllipse(QRectF(0.5 - lobe / 2, 0.0, lobe, lobe));
    path.addEllipse(QRectF(0.0, 0.34, lobe, lobe));
    path.addEllipse(QRectF(1.0 - lobe, 0.34, lobe, lobe));
    QPainterPath stem;
    // The stem starts at 0.4, inside the lobes, and flares to the same foot as the spade.
    stem.moveTo(0.45, 0.4);
    stem.lineTo(0.55, 0.4);
    stem.cubicTo(0.56, 0.8, 0.62, 0.94, 0.74, 1.0);
    stem.lineTo(0.26, 1.0);
    stem.cubicTo(0.38, 0.94, 0.44, 0.8, 0.45, 0.4);
    stem.closeSubpath();
    path.addPath(stem);
    return path;
}

QPainterPath unitPath(Suit suit)
{
    switch (suit) {
    case Suit::Spade: return unitSpade();
    case Suit::Heart: return unitHeart();
    case Suit::Diamond: return unitDiamond();
    case Suit::Club: return unitClub();
    }
    // Not reached for any listed suit; the result is an empty path.
    return {};
}

}

QPainterPath suitPath(Suit suit, const QRectF &box)
{
    // Translate then scale maps a unit point (x, y) to (box.x + x * width, box.y + y * height): in
    // a box at (10, 20), 40 x 50, the point (0.5, 1) lands at (30, 70).
    QTransform toBox;
    toBox.translate(box.x(), box.y());
    toBox.scale(box.width(), box.height());
    return toBox.map(unitPath(suit));
}
