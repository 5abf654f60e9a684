// SPDX-License-Identifier: MIT
#pragma once

#include "rules/numberedfrom1.h"

// The six hand places, numbered as the table numbers them: 1 to 3 the
// dealer's, 4 to 6 the player's; places 3 and 6 hold the third cards.
constexpr int PlaceCount = 6;
constexpr int DealerThirdPlace = 3;
constexpr int PlayerThirdPlace = 6;

template <typename T>
using Places = NumberedFrom1<T, PlaceCount>;
