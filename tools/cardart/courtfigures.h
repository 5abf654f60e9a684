// SPDX-License-Identifier: MIT
#pragma once

#include "rules/card.h"
#include "tools/cardart/canvas.h"

// The upper half of the jack, queen or king figure, 43 x 39 pixels, drawn
// pixel by pixel with one letter a colour (see courtfigures.cpp).
const PixelRows &courtHalf(Rank rank);
constexpr int CourtHalfWidth = 43;
constexpr int CourtHalfHeight = 39;
