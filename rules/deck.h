// SPDX-License-Identifier: MIT
#pragma once

#include "rules/card.h"
#include "rules/places.h"

#include <cstdint>
#include <optional>
#include <random>

// Rank codes: ace to nine score their face value; ten and the picture cards
// score 0 but keep codes of their own, so pairs, straights and picture-card
// tests can still tell them apart.
constexpr std::int16_t TenCode = 100;
constexpr std::int16_t JackCode = 500;
constexpr std::int16_t QueenCode = 2500;
constexpr std::int16_t KingCode = 10000;

// The rank code of a card index, found by testing the thirteen bands of four
// indices in ascending order; nothing for an index outside 1 to 52.
std::optional<std::int16_t> rankCodeOf(int cardIndex);

// Suit code: 1 spade, 2 heart, 3 diamond, 0 club.
constexpr std::uint8_t suitCodeOf(int cardIndex) { return static_cast<std::uint8_t>(cardIndex % SuitsPerRank); }

constexpr int cardPoints(std::int16_t rankCode) { return rankCode % 10; }

// The one source of chance in the game: yields reals r with 0 <= r < 1.
class RandomReals {
public:
    virtual ~RandomReals() = default;
    virtual double next() = 0;
    virtual void seedFromClock() = 0;
};

class ClockSeededReals final : public RandomReals {
public:
    double next() override;
    void seedFromClock() override;

private:
    std::mt19937_64 engine{0};
};

// floor(r * 52) + 1: r = 0 gives 1, any r below 1 gives at most 52.
std::uint8_t cardIndexFromReal(double r);

// Deals places 1 to 6 in turn; a card that an earlier place already holds is
// drawn again for the same place, so the six cards are distinct.
Places<std::uint8_t> dealSixCards(RandomReals &random);
