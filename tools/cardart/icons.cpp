// SPDX-License-Identifier: MIT
#include "tools/cardart/icons.h"

#include "rules/card.h"
#include "tools/cardart/canvas.h"
#include "tools/cardart/suitshapes.h"

#include <QPainter>

namespace {

constexpr int GameIconSize = 32;

QImage transparentSquare(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// One card of the fan, turned about the foot of the fan, its suit sign in
// the corner that the card in front leaves free.
void drawFanCard(QPainter &painter, double angle, Suit suit, const QRectF &sign)
{
    painter.save();
    painter.translate(15, 29);
    painter.rotate(angle);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(-8.5, -26.5, 17, 24), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(isRed(suit) ? Colours::Red : Colours::Black));
    painter.drawPath(suitPath(suit, sign));
    painter.restore();
}

// Three-and-a-half-inch diskettes: a chamfered corner, the metal shutter
// with its slot, and a ruled paper label. B is the diskette's own colour.
const PixelRows largeDiskette = {
    "KKKKKKKKKKKKKKKKK...",
    "KBBBgggggggggggBBK..",
    "KBBBgggggggddggBBBK.",
    "KBBBgggggggddggBBBBK",
    "KBBBgggggggddggBBBBK",
    "KBBBgggggggddggBBBBK",
    "KBBBgggggggggggBBBBK",
    "KBBBBBBBBBBBBBBBBBBK",
    "KBBBBBBBBBBBBBBBBBBK",
    "KBBWWWWWWWWWWWWWWBBK",
    "KBBWllllllllllllWBBK",
    "KBBWWWWWWWWWWWWWWBBK",
    "KBBWllllllllllllWBBK",
    "KBBWWWWWWWWWWWWWWBBK",
    "KBBWllllllllllllWBBK",
    "KBBWWWWWWWWWWWWWWBBK",
    "KBBWWWWWWWWWWWWWWBBK",
    "KBBWWWWWWWWWWWWWWBBK",
    "KBBWWWWWWWWWWWWWWBBK",
    "KKKKKKKKKKKKKKKKKKKK",
};

const PixelRows smallDiskette = {
    "KKKKKKKK..",
    "KBgggggBK.",
    "KBggdggBBK",
    "KBgggggBBK",
    "KBBBBBBBBK",
    "KBWWWWWWBK",
    "KBWllllWBK",
    "KBWWWWWWBK",
    "KBWWWWWWBK",
    "KKKKKKKKKK",
};

}

QImage toIndexed(const QImage &image)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> table;
    QHash<QRgb, int> indexOf;
    QImage indexed(source.size(), QImage::Format_Indexed8);
    for (int y = 0; y < source.height(); ++y) {
        uchar *line = indexed.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            // Edges are either in or out: half-transparent pixels would
            // each need a palette entry of their own.
            QRgb colour = source.pixel(x, y);
            colour = qAlpha(colour) < 128 ? qRgba(0, 0, 0, 0) : colour | 0xff000000u;
            auto found = indexOf.constFind(colour);
            if (found == indexOf.constEnd()) {
                if (table.size() == 256)
                    qFatal("an icon uses more than 256 colours");
                found = indexOf.insert(colour, int(table.size()));
                table.append(colour);
            }
            line[x] = uchar(*found);
        }
    }
    indexed.setColorTable(table);
    return indexed;
}

QImage drawGameIcon()
{
    QImage image = transparentSquare(GameIconSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawFanCard(painter, -22, Suit::Spade, QRectF(-6.5, -24, 8, 10));
    drawFanCard(painter, 16, Suit::Heart, QRectF(-5.5, -20, 11, 12));
    painter.end();
    return toIndexed(image);
}

QImage drawHistoryIcon(int size)
{
    const bool large = size >= 32;
    const PixelRows &diskette = large ? largeDiskette : smallDiskette;
    const int step = (size - rowsWidth(diskette)) / 2;
    // back to front: a blue, a red and a black diskette
    const QRgb bodies[] = {qRgb(0, 0, 168), qRgb(168, 0, 0), qRgb(48, 48, 48)};
    QImage image = transparentSquare(size);
    for (int disk = 0; disk < 3; ++disk) {
        const QHash<char, QRgb> palette = {
            {'K', Colours::Black},          {'B', bodies[disk]},        {'g', qRgb(192, 192, 192)},
            {'d', qRgb(96, 96, 96)},        {'W', Colours::White},      {'l', qRgb(96, 128, 208)},
        };
        paint(image, diskette, {disk * step, disk * step}, palette);
    }
    return toIndexed(image);
}
