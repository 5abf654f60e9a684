// SPDX-License-Identifier: MIT
#include "rules/rules.h"
#include "tests/rules/handexpectations.h"
#include "tests/rules/testcards.h"
#include "tests/support/rowname.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

// A hand given by card names with the points and rate scoreThreeCards must return for it, in any
// order.
struct ThreeCardCase {
    const char *name;
    std::array<const char *, 3> cards;
    std::int16_t points;
    std::int16_t rate;
};

void PrintTo(const ThreeCardCase &c, std::ostream *out) { *out << c.name; }

class ThreeCards : public testing::TestWithParam<ThreeCardCase> {};

TEST_P(ThreeCards, ScoreTheSameInEveryOrder)
{
    const ThreeCardCase &c = GetParam();
    // The order starts sorted, so next_permutation visits all six orders before its found flag
    // turns false.
    std::array<std::size_t, 3> order{0, 1, 2};
    do {
        const TestCard first = card(c.cards[order[0]]);
        const TestCard second = card(c.cards[order[1]]);
        const TestCard third = card(c.cards[order[2]]);
        // The streamed names tell which of the six orders failed.
        EXPECT_EQ(scoreThreeCards(first.codes, second.codes, third.codes), (HandScore{c.points, c.rate}))
            << first.name << " " << second.name << " " << third.name;
    } while (std::ranges::next_permutation(order).found);
}

// Plain points are the sum modulo 10, as in 2+5+9 = 16 giving 6. A straight may run Q-K-A but not
// K-A-2 or A-2-3. The rates in the rows are 7 for three of a kind, 5 for a one-suit straight, 3
// for a straight, three pictures or one suit, and 1 otherwise.
INSTANTIATE_TEST_SUITE_P(Rules, ThreeCards,
    testing::Values(ThreeCardCase{"QueenKingAceOneSuit", {"Qs", "Ks", "As"}, 500, 5},
        ThreeCardCase{"QueenKingAceMixedSuits", {"Qs", "Kh", "As"}, 50, 3},
        ThreeCardCase{"KingAceTwoIsNoStraight", {"Ks", "Ah", "2d"}, 3, 1},
        ThreeCardCase{"KingAceTwoOneSuit", {"Kc", "Ac", "2c"}, 3, 3},
        ThreeCardCase{"AceTwoThreeIsNoStraight", {"Ah", "2s", "3d"}, 6, 1},
        ThreeCardCase{"AceTwoThreeOneSuit", {"Ac", "2c", "3c"}, 6, 3},
        ThreeCardCase{"TwoThreeFourMixedSuits", {"2s", "3h", "4s"}, 50, 3},
        ThreeCardCase{"SevenEightNineOneSuit", {"7c", "8c", "9c"}, 500, 5},
        ThreeCardCase{"EightNineTenMixedSuits", {"8s", "9h", "10d"}, 50, 3},
        ThreeCardCase{"NineTenJackMixedSuits", {"9s", "10h", "Jd"}, 50, 3},
        ThreeCardCase{"TenJackQueenMixedSuits", {"10s", "Jh", "Qd"}, 50, 3},
        ThreeCardCase{"TenJackQueenOneSuit", {"10h", "Jh", "Qh"}, 500, 5},
        ThreeCardCase{"TenJackKingIsNothing", {"10s", "Jh", "Kd"}, 0, 1},
        ThreeCardCase{"JackQueenKingMixedSuits", {"Js", "Qh", "Kd"}, 100, 3},
        ThreeCardCase{"JackQueenKingOneSuit", {"Jh", "Qh", "Kh"}, 500, 5},
        ThreeCardCase{"JackJackQueen", {"Js", "Jh", "Qd"}, 100, 3},
        ThreeCardCase{"KingKingQueen", {"Ks", "Kc", "Qc"}, 100, 3},
        ThreeCardCase{"JackJackJack", {"Js", "Jh", "Jd"}, 1000, 7},
        ThreeCardCase{"KingKingKing", {"Kh", "Kd", "Kc"}, 1000, 7},
        ThreeCardCase{"TwoTwoTwo", {"2s", "2h", "2c"}, 1000, 7},
        ThreeCardCase{"TenTenJackIsNothing", {"10s", "10h", "Js"}, 0, 1},
        ThreeCardCase{"FiveFiveSevenKeepsItsPoints", {"5s", "5h", "7d"}, 7, 1},
        ThreeCardCase{"TwoFiveNineOneSuit", {"2d", "5d", "9d"}, 6, 3}),
    RowName);

// Every three distinct cards in every order, against the table of what a
// three-card hand ends with.
TEST(ThreeCards, EveryHandInEveryOrderFollowsTheTable)
{
    // 52 times 51 times 50, 132600 ordered hands, each checked against expectedThreeCards.
    const auto &deck = wholeDeck();
    for (const TestCard &first : deck) {
        for (const TestCard &second : deck) {
            for (const TestCard &third : deck) {
                // Every card name in the deck is unique, so equal names mean the same card drawn
                // twice.
                if (first.name == second.name || first.name == third.name || second.name == third.name)
                    continue;
                ASSERT_EQ(scoreThreeCards(first.codes, second.codes, third.codes),
                    expectedThreeCards(first, second, third))
                    << first.name << " " << second.name << " " << third.name;
            }
        }
    }
}

} // namespace
