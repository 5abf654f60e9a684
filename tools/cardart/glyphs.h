// SPDX-License-Identifier: MIT
#pragma once

#include "rules/card.h"
#include "tools/cardart/canvas.h"

// Hand-set pixel glyphs, so the indices stay sharp at the cards' real size
// and do not depend on which fonts a machine has.

// The rank as printed in a card's corner: A, 2 to 10, J, Q, K; 9 rows high.
const PixelRows &rankGlyph(Rank rank);

// The ink of a suit's signs: red for hearts and diamonds, else black.
QRgb inkOf(Suit suit);

// The small suit sign under the rank in a corner.
const PixelRows &cornerSuit(Suit suit);

// The suit sign of the pips on the number cards: 11 x 12 cells.
const PixelRows &pip(Suit suit);
constexpr int PipWidth = 11;
constexpr int PipHeight = 12;
