// SPDX-License-Identifier: MIT
#pragma once

#include "rules/rules.h"

#include <string>
#include <string_view>
#include <vector>

// A card for the rule tests, written the way a player names it ("Qs", "10h",
// "Ad", "7c"). The rank (1 ace to 13 king) and the suit letter let the tests
// work out what a hand should score without the game's own rank codes; the
// codes are filled in from the deck table as the rules expect them.
struct TestCard {
    int rank;
    char suit; // 's', 'h', 'd' or 'c'
    CardCodes codes;
    std::string name;
};

TestCard card(std::string_view name);

// All 52 cards, aces first.
const std::vector<TestCard> &wholeDeck();

// Points as a player counts them: ace 1, two to nine their face value, ten
// and the picture cards 0.
int pointsOf(const TestCard &card);
