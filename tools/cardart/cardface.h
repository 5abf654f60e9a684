// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

// The suits in the order of the deck: within each rank the card indices run
// spade, heart, diamond, club.
enum class Suit { Spade = 1, Heart, Diamond, Club };

// Ranks as counted on the cards: 1 ace, 2 to 10, 11 jack, 12 queen, 13 king.
constexpr int Ace = 1;
constexpr int Ten = 10;
constexpr int Jack = 11;
constexpr int Queen = 12;
constexpr int King = 13;

constexpr int BackIndex = 0;
constexpr int LastCardIndex = 52;

struct CardFace {
    int rank;
    Suit suit;

    friend bool operator==(const CardFace &, const CardFace &) = default;
};

// The face that a card index names (rank-major: index = 4 x (rank - 1) + suit);
// nothing for the back and for indices outside the deck.
std::optional<CardFace> cardFaceOf(int cardIndex);

constexpr bool isRed(Suit suit) { return suit == Suit::Heart || suit == Suit::Diamond; }
