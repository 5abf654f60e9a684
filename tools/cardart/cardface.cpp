// SPDX-License-Identifier: MIT
#include "cardface.h"

std::optional<CardFace> cardFaceOf(int cardIndex)
{
    if (cardIndex < 1 || cardIndex > LastCardIndex)
        return std::nullopt;
    constexpr int suitsPerRank = 4;
    // Rank-major: index 6 gives rank 5/4+1 = 2 and suit 5%4+1 = 2, the two of hearts.
    return CardFace{(cardIndex - 1) / suitsPerRank + 1, Suit((cardIndex - 1) % suitsPerRank + 1)};
}
