// SPDX-License-Identifier: MIT
#pragma once

#include "table/deck.h"

#include <deque>
#include <initializer_list>
#include <random>

// Deals the cards a test chooses, by card index in place order (dealer's 1 to
// 3, then the player's 4 to 6); when the choice runs out it deals from a
// seeded generator, so a long game stays reproducible.
class ChosenCards final : public RandomReals {
public:
    explicit ChosenCards(unsigned seed = 1)
        : engine(seed)
    {
    }

    void deal(std::initializer_list<int> cardIndices)
    {
        for (const int index : cardIndices)
            queued.push_back((index - 0.5) / DeckSize);
    }

    double next() override
    {
        if (queued.empty())
            return std::uniform_int_distribution<int>(0, DeckSize - 1)(engine) / double{DeckSize};
        const double r = queued.front();
        queued.pop_front();
        return r;
    }

    void seedFromClock() override {}

private:
    std::deque<double> queued;
    std::mt19937 engine;
};

// Card indices by name, for readable deals: index = 4 * (rank - 1) + suit.
enum Suit { Spade = 1, Heart = 2, Diamond = 3, Club = 4 };
constexpr int cardOf(int rank, Suit suit) { return 4 * (rank - 1) + suit; }
constexpr int Ace = 1, Jack = 11, Queen = 12, King = 13;
