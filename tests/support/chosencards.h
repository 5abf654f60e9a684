// SPDX-License-Identifier: MIT
#pragma once

#include "rules/deck.h"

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
