// SPDX-License-Identifier: MIT
#include "courts.h"

#include "canvas.h"
#include "faces.h"
#include "glyphs.h"

#include <QPainter>
#include <QPolygon>

namespace {

// The frame stands clear of the corner indices; inside it the upper half
// holds the figure and the lower half is the same figure turned around.
constexpr QRect Frame(13, 8, CardWidth - 2 * 13, CardHeight - 2 * 8);
constexpr int InnerWidth = Frame.width() - 2;
constexpr int HalfHeight = (Frame.height() - 2) / 2;

namespace Palette {
constexpr QRgb Gold = qRgb(240, 192, 0);
constexpr QRgb Skin = qRgb(255, 218, 185);
constexpr QRgb Blue = qRgb(0, 64, 176);
constexpr QRgb Hair = qRgb(150, 80, 20);
constexpr QRgb Grey = qRgb(160, 160, 160);
constexpr QRgb Green = qRgb(0, 136, 0);
constexpr QRgb Back = qRgb(255, 250, 230);
// Muted, so that the black suits' figures carry no red at all.
constexpr QRgb Lips = qRgb(180, 90, 80);
}

// The robe takes the suit's own colour, so red and black courts part at a
// glance; the trim colour tells the two suits of one colour apart.
QRgb robeOf(Suit suit) { return isRed(suit) ? Colours::Red : Palette::Blue; }
QRgb trimOf(Suit suit)
{
    return suit == Suit::Spade || suit == Suit::Heart ? Palette::Gold : Colours::Black;
}

class Half {
public:
    Half() : image(InnerWidth, HalfHeight, QImage::Format_RGB32), painter()
    {
        image.fill(Palette::Back);
        painter.begin(&image);
        painter.setPen(Qt::NoPen);
    }

    void box(int x, int y, int w, int h, QRgb colour) { painter.fillRect(x, y, w, h, QColor(colour)); }
    void shape(const QPolygon &points, QRgb colour)
    {
        painter.setBrush(QColor(colour));
        painter.drawPolygon(points);
    }
    void oval(int x, int y, int w, int h, QRgb colour)
    {
        painter.setBrush(QColor(colour));
        painter.drawEllipse(x, y, w - 1, h - 1);
    }
    void dot(int x, int y, QRgb colour) { image.setPixel(x, y, colour); }

    QImage finish()
    {
        painter.end();
        return image;
    }

private:
    QImage image;
    QPainter painter;
};

constexpr int FaceLeft = 17;
constexpr int FaceTop = 10;
constexpr int FaceWidth = 11;
constexpr int FaceHeight = 12;

void drawFaceFeatures(Half &half)
{
    half.oval(FaceLeft, FaceTop, FaceWidth, FaceHeight, Palette::Skin);
    half.box(FaceLeft + 2, FaceTop + 4, 2, 1, Colours::Black);
    half.box(FaceLeft + 7, FaceTop + 4, 2, 1, Colours::Black);
    half.box(FaceLeft + 5, FaceTop + 5, 1, 3, qRgb(220, 160, 130));
    half.box(FaceLeft + 4, FaceTop + 9, 3, 1, Palette::Lips);
}

void drawRobe(Half &half, Suit suit)
{
    half.shape(QPolygon({{6, HalfHeight}, {8, 27}, {14, 23}, {31, 23}, {37, 27}, {39, HalfHeight}}), robeOf(suit));
    half.box(14, 23, 18, 3, trimOf(suit));
    half.box(21, 26, 3, HalfHeight - 26, trimOf(suit));
}

void drawKing(Half &half, Suit suit)
{
    drawRobe(half, suit);
    // ermine collar
    half.box(12, 22, 22, 3, Colours::White);
    for (int x = 14; x < 33; x += 4)
        half.dot(x, 23, Colours::Black);
    half.box(FaceLeft - 1, FaceTop + 2, FaceWidth + 2, 8, Palette::Grey);
    drawFaceFeatures(half);
    // beard
    half.shape(QPolygon({{FaceLeft, FaceTop + 7}, {FaceLeft + FaceWidth - 1, FaceTop + 7},
                         {FaceLeft + 8, FaceTop + 14}, {FaceLeft + 2, FaceTop + 14}}),
               Palette::Grey);
    half.box(FaceLeft + 4, FaceTop + 9, 3, 1, Palette::Lips);
    // crown
    half.box(FaceLeft - 1, 5, FaceWidth + 2, 5, Palette::Gold);
    half.shape(QPolygon({{FaceLeft - 1, 5}, {FaceLeft - 1, 1}, {FaceLeft + 2, 5}}), Palette::Gold);
    half.shape(QPolygon({{FaceLeft + 3, 5}, {FaceLeft + 5, 0}, {FaceLeft + 7, 5}}), Palette::Gold);
    half.shape(QPolygon({{FaceLeft + 8, 5}, {FaceLeft + 11, 1}, {FaceLeft + 11, 5}}), Palette::Gold);
    half.box(FaceLeft + 4, 7, 3, 2, robeOf(suit));
    // sword
    half.box(36, 6, 2, 22, Palette::Grey);
    half.box(33, 26, 8, 2, Palette::Gold);
}

void drawQueen(Half &half, Suit suit)
{
    drawRobe(half, suit);
    // veil framing the face
    half.oval(FaceLeft - 3, FaceTop - 4, FaceWidth + 6, FaceHeight + 12, robeOf(suit));
    half.box(FaceLeft - 1, FaceTop, FaceWidth + 2, 5, Palette::Gold);
    drawFaceFeatures(half);
    // coronet with pearls
    half.box(FaceLeft, FaceTop - 3, FaceWidth, 2, Palette::Gold);
    for (int x = FaceLeft + 1; x < FaceLeft + FaceWidth; x += 3)
        half.dot(x, FaceTop - 4, Colours::White);
    // necklace
    half.box(FaceLeft + 1, FaceTop + FaceHeight + 1, FaceWidth - 2, 1, Palette::Gold);
    // flower
    half.box(35, 12, 1, 16, Palette::Green);
    half.oval(32, 8, 7, 7, isRed(suit) ? Colours::Red : Palette::Gold);
    half.dot(35, 11, Colours::White);
}

void drawJack(Half &half, Suit suit)
{
    drawRobe(half, suit);
    half.box(FaceLeft - 1, FaceTop + 1, FaceWidth + 2, 8, Palette::Hair);
    drawFaceFeatures(half);
    // cap with a feather
    half.shape(QPolygon({{FaceLeft - 3, FaceTop + 1}, {FaceLeft - 1, FaceTop - 5}, {FaceLeft + 9, FaceTop - 6},
                         {FaceLeft + FaceWidth + 2, FaceTop + 1}}),
               robeOf(suit));
    half.box(FaceLeft - 2, FaceTop, FaceWidth + 4, 2, trimOf(suit));
    half.shape(QPolygon({{FaceLeft + 9, FaceTop - 5}, {FaceLeft + 15, FaceTop - 10}, {FaceLeft + 11, FaceTop - 4}}),
               Palette::Green);
    // halberd
    half.box(36, 3, 1, HalfHeight - 3, Palette::Hair);
    half.shape(QPolygon({{37, 4}, {41, 2}, {41, 9}, {37, 7}}), Palette::Grey);
}

}

void drawCourt(QImage &card, const CardFace &face)
{
    Half half;
    switch (face.rank) {
    case Jack: drawJack(half, face.suit); break;
    case Queen: drawQueen(half, face.suit); break;
    case King: drawKing(half, face.suit); break;
    }
    QImage figure = half.finish();
    // The suit sign at the figure's shoulder, as the figure holds it.
    stamp(figure, pip(face.suit), {1, 1}, inkOf(face.suit));
    const QPoint inside = Frame.topLeft() + QPoint(1, 1);
    paste(card, figure, inside, Turn::Upright);
    paste(card, figure, inside, Turn::UpsideDown);
    QPainter painter(&card);
    painter.setPen(QColor(Colours::Black));
    painter.drawRect(Frame.adjusted(0, 0, -1, -1));
}
