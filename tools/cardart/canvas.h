// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRgb>

#include <string_view>
#include <vector>

constexpr int CardWidth = 71;
constexpr int CardHeight = 96;

// Small pictures drawn pixel by pixel: one string a row, '.' for no ink.
using PixelRows = std::vector<std::string_view>;

// Indices and pips in the lower half of a card stand upside down: turned
// 180 degrees about the centre of the whole picture.
enum class Turn { Upright, UpsideDown };

namespace Colours {
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Red = qRgb(204, 0, 0);
// The game table's grey, so the cut-off corners blend with it.
constexpr QRgb Table = qRgb(192, 192, 192);
}

// Puts ink where a row has 'X' (or any letter but '.'), at topLeft as seen
// upright; with Turn::UpsideDown the same mark lands turned about the centre.
void stamp(QImage &image, const PixelRows &rows, QPoint topLeft, QRgb ink, Turn turn = Turn::Upright);

// Pixel art in several colours: each letter but '.' looked up in `palette`.
void paint(QImage &image, const PixelRows &rows, QPoint topLeft, const QHash<char, QRgb> &palette);

int rowsWidth(const PixelRows &rows);
int rowsHeight(const PixelRows &rows);

// A card-sized RGB picture filled with `inside`, with a thin black border
// and rounded corners whose outside shows the table grey.
QImage blankCard(QRgb inside);

// Copies `part` into `image` at topLeft, or turned 180 degrees into the
// mirrored place.
void paste(QImage &image, const QImage &part, QPoint topLeft, Turn turn);
