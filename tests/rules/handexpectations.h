// SPDX-License-Identifier: MIT
#pragma once

#include "rules/rules.h"
#include "tests/rules/testcards.h"

#include <ostream>

// What the rules should come to, worked out from the summary tables a player
// reads (ranks, suits and points), not from rank codes or the order in which
// the game tests its rules.

DealerDecision expectedDealerDecision(const TestCard &first, const TestCard &second);
HandScore expectedTwoCards(const TestCard &first, const TestCard &second);
HandScore expectedThreeCards(const TestCard &first, const TestCard &second, const TestCard &third);
PlayerChoice expectedPlayerChoice(const TestCard &first, const TestCard &second);

bool operator==(const DealerDecision &, const DealerDecision &);
bool operator==(const HandScore &, const HandScore &);
bool operator==(const PlayerChoice &, const PlayerChoice &);
std::ostream &operator<<(std::ostream &, const DealerDecision &);
std::ostream &operator<<(std::ostream &, const HandScore &);
std::ostream &operator<<(std::ostream &, const PlayerChoice &);
