// SPDX-License-Identifier: MIT
#include "tools/cardart/canvas.h"

#include <algorithm>

// Pixel-level helpers for card art. blankCard makes the bordered card with rounded corners. stamp
// and paint set pixels from PixelRows strings, and paste copies a whole image. placed maps each
// upright point to its place 180 degrees round, for the lower half of a card.
int rowsWidth(const PixelRows &rows)
{
    std::size_t width = 0;
    for (std::string_view row : rows)
        width = std::max(width, row.size());
    return int(width);
}

int rowsHeight(const PixelRows &rows) { return int(rows.size()); }

// Upside down, a point moves to the mirrored place on both axes; on a 71 by 96 card, (5, 10) goes
// to (65, 85).
static QPoint placed(const QImage &image, QPoint upright, Turn turn)
{
    if (turn == Turn::Upright)
        return upright;
    return {image.width() - 1 - upright.x(), image.height() - 1 - upright.y()};
}

void stamp(QImage &image, const PixelRows &rows, QPoint topLeft, QRgb ink, Turn turn)
{
    for (int y = 0; y < rowsHeight(rows); ++y) {
        for (int x = 0; x < int(rows[y].size()); ++x) {
            // Rows may differ in length; marks off the image are skipped without error.
            if (rows[y][x] == '.')
                continue;
            const QPoint at = placed(image, topLeft + QPoint(x, y), turn);
            if (image.rect().contains(at))
                image.setPixel(at, ink);
        }
    }
}

void paint(QImage &image, const PixelRows &rows, QPoint topLeft, const QHash<char, QRgb> &palette)
{
    for (int y = 0; y < rowsHeight(rows); ++y) {
        for (int x = 0; x < int(rows[y].size()); ++x) {
            const QPoint at = topLeft + QPoint(x, y);
            // A letter missing from the palette gets QHash's default value, 0.
            if (rows[y][x] != '.' && image.rect().contains(at))
                image.setPixel(at, palette.value(rows[y][x]));
        }
    }
}

// With UpsideDown, the part's pixels are also reversed, so the part appears rotated as a whole.
void paste(QImage &image, const QImage &part, QPoint topLeft, Turn turn)
{
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            image.setPixel(placed(image, topLeft + QPoint(x, y), turn), part.pixel(x, y));
}

QImage blankCard(QRgb inside)
{
    QImage card(CardWidth, CardHeight, QImage::Format_RGB32);
    card.fill(inside);
    // One corner, top-left; 'o' is outside the card, 'X' the border.
    static const PixelRows corner = {
        "ooXX",
        "oX..",
        "X...",
        "X...",
    };
    for (int x = 0; x < CardWidth; ++x) {
        card.setPixel(x, 0, Colours::Black);
        card.setPixel(x, CardHeight - 1, Colours::Black);
    }
    for (int y = 0; y < CardHeight; ++y) {
        card.setPixel(0, y, Colours::Black);
        card.setPixel(CardWidth - 1, y, Colours::Black);
    }
    // One 4 by 4 pattern is mirrored into all four corners, overwriting the border there: 'o'
    // shows the table and '.' restores the card's inside.
    for (int y = 0; y < rowsHeight(corner); ++y) {
        for (int x = 0; x < rowsWidth(corner); ++x) {
            const char mark = corner[y][x];
            const QRgb colour = mark == 'o' ? Colours::Table : mark == 'X' ? Colours::Black : inside;
            const int right = CardWidth - 1 - x;
            const int bottom = CardHeight - 1 - y;
            card.setPixel(x, y, colour);
            card.setPixel(right, y, colour);
            card.setPixel(x, bottom, colour);
            card.setPixel(right, bottom, colour);
        }
    }
    return card;
}
