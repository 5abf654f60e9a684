// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

// A card is named by its card index: 1 to 52 in rank-major order (1 to 4 the
// aces, 5 to 8 the twos, ... 49 to 52 the kings), and within a rank spade,
// heart, diamond, club. Index 0 names the card back.
constexpr int CardBack = 0;
constexpr int DeckSize = 52;
constexpr int SuitsPerRank = 4;

// Ranks as counted on the cards.
enum class Rank { Ace = 1, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };

// The suits in the order of the deck within each rank.
enum class Suit { Spade = 1, Heart, Diamond, Club };

struct CardFace {
    Rank rank;
    Suit suit;

    bool operator==(const CardFace &) const = default;
};

constexpr int cardIndexOf(Rank rank, Suit suit)
{
    return SuitsPerRank * (static_cast<int>(rank) - 1) + static_cast<int>(suit);
}

// The face that a card index names; nothing for the back and for indices
// outside the deck.
constexpr std::optional<CardFace> cardFaceOf(int cardIndex)
{
    if (cardIndex < 1 || cardIndex > DeckSize)
        return std::nullopt;
    return CardFace{Rank((cardIndex - 1) / SuitsPerRank + 1), Suit((cardIndex - 1) % SuitsPerRank + 1)};
}

constexpr bool isRed(Suit suit) { return suit == Suit::Heart || suit == Suit::Diamond; }

// The picture of a card index among the game's resources and in assets/:
// "cards/card-00.png" for the back to "cards/card-52.png" for the king of clubs.
std::string cardPictureName(int cardIndex);
