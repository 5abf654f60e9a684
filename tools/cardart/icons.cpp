// SPDX-License-Identifier: MIT
#include "icons.h"

#include "cardface.h"
#include "suitshapes.h"

#include <QHash>
#include <QPainter>

namespace {

QImage transparentSquare(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

void drawIconCard(QPainter &painter, double angle, Suit suit, QColor ink)
{
    painter.save();
    painter.translate(16, 30);
    painter.rotate(angle);
    const QRectF card(-8, -25, 17, 24);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(suitPath(suit, QRectF(card.center() - QPointF(5, 6), QSizeF(10, 12))));
    painter.restore();
}

void drawDiskette(QPainter &painter, const QRect &body, QColor colour, QColor dark)
{
    const int unit = body.width() / 8;
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark);
    painter.drawRect(body);
    painter.setBrush(colour);
    painter.drawRect(body.adjusted(1, 1, -1, -1));
    // the metal shutter at the top and the paper label below it
    painter.setBrush(QColor(192, 192, 192));
    painter.drawRect(QRect(body.left() + 2 * unit, body.top() + 1, 4 * unit, 3 * unit));
    painter.setBrush(dark);
    painter.drawRect(QRect(body.left() + 4 * unit, body.top() + 1 + unit / 2, unit, 2 * unit));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(body.left() + unit + 1, body.top() + 4 * unit + 1, 6 * unit - 2, 4 * unit - 2));
}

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
            QRgb colour = source.pixel(x, y);
            if (qAlpha(colour) == 0)
                colour = qRgba(0, 0, 0, 0);
            auto found = indexOf.constFind(colour);
            if (found == indexOf.constEnd()) {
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
    QImage image = transparentSquare(32);
    QPainter painter(&image);
    drawIconCard(painter, -20, Suit::Spade, Qt::black);
    drawIconCard(painter, 16, Suit::Heart, QColor(204, 0, 0));
    painter.end();
    return toIndexed(image);
}

QImage drawHistoryIcon(int size)
{
    QImage image = transparentSquare(size);
    QPainter painter(&image);
    const int side = size * 5 / 8;
    const int step = (size - side) / 2;
    const QColor colours[] = {QColor(0, 0, 160), QColor(160, 0, 0), QColor(0, 128, 0)};
    for (int disk = 0; disk < 3; ++disk)
        drawDiskette(painter, QRect(disk * step, disk * step, side, side), colours[disk], Qt::black);
    painter.end();
    return toIndexed(image);
}
