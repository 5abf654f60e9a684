// SPDX-License-Identifier: MIT
#include "rules/rules.h"
#include "tests/rules/handexpectations.h"
#include "tests/rules/testcards.h"
#include "tests/support/rowname.h"

#include <gtest/gtest.h>

namespace {

// The dealer's first two cards: its natural, its third card, and what it
// scores when it stands.
struct DealerCase {
    // One pair of dealer cards with the expected natural and draw flags and the two-card score.
    const char *name;
    const char *first;
    const char *second;
    bool natural;
    bool draws;
    std::int16_t points;
    std::int16_t rate;
};

void PrintTo(const DealerCase &c, std::ostream *out) { *out << c.name; }

class DealerTwoCards : public testing::TestWithParam<DealerCase> {};

TEST_P(DealerTwoCards, DecideAndScoreInEitherOrder)
{
    const DealerCase &c = GetParam();
    const CardCodes first = card(c.first).codes;
    const CardCodes second = card(c.second).codes;
    // Only the natural and draws flags are compared; points and rate are checked through
    // scoreTwoCards below.
    const DealerDecision expected{c.natural, c.draws};
    EXPECT_EQ(dealerDecision(first, second), expected);
    // Swapping the cards must not change either result.
    EXPECT_EQ(dealerDecision(second, first), expected);
    const HandScore expectedScore{c.points, c.rate};
    EXPECT_EQ(scoreTwoCards(first, second), expectedScore);
    EXPECT_EQ(scoreTwoCards(second, first), expectedScore);
}

// Naturals are 8 or 9 points, with a pair or one suit at rate 2. The same points and rate can
// still draw or stand by the cards. On five at rate 1, 2s 3h and 7s 8d draw while Ah 4d and 6s 9h
// stand.
INSTANTIATE_TEST_SUITE_P(Rules, DealerTwoCards,
    testing::Values(DealerCase{"FourFiveTwoSuitsIsNatural", "4s", "5h", true, false, 9, 1},
        DealerCase{"FourFiveOneSuitIsNaturalAtRate2", "4d", "5d", true, false, 9, 2},
        DealerCase{"KingNineIsNatural", "Kc", "9h", true, false, 9, 1},
        DealerCase{"FourFourIsNatural", "4s", "4h", true, false, 8, 2},
        DealerCase{"NineNineIsNatural", "9d", "9c", true, false, 8, 2},
        DealerCase{"AceAceDrawsOnTwo", "As", "Ac", false, true, 2, 2},
        DealerCase{"TenJackDrawsOnNothing", "10s", "Jh", false, true, 0, 1},
        DealerCase{"QueenKingAreNoPair", "Qd", "Kd", false, true, 0, 2},
        DealerCase{"TenTenDrawsOnNothing", "10h", "10c", false, true, 0, 2},
        DealerCase{"FiveFiveDrawsOnNothing", "5s", "5h", false, true, 0, 2},
        DealerCase{"AceThreeDrawsOnFour", "Ah", "3s", false, true, 4, 1},
        DealerCase{"TwoThreeTwoSuitsDrawsOnFive", "2s", "3h", false, true, 5, 1},
        DealerCase{"TwoThreeOneSuitStandsOnFive", "2c", "3c", false, false, 5, 2},
        DealerCase{"SevenEightTwoSuitsDrawsOnFive", "7s", "8d", false, true, 5, 1},
        DealerCase{"AceFourStandsOnFive", "Ah", "4d", false, false, 5, 1},
        DealerCase{"SixNineTwoSuitsStandsOnFive", "6s", "9h", false, false, 5, 1},
        DealerCase{"ThreeThreeDrawsOnSix", "3s", "3d", false, true, 6, 2},
        DealerCase{"EightEightDrawsOnSix", "8h", "8c", false, true, 6, 2},
        DealerCase{"SevenNineTwoSuitsDrawsOnSix", "7s", "9h", false, true, 6, 1},
        DealerCase{"SevenNineOneSuitStandsOnSix", "7h", "9h", false, false, 6, 2},
        DealerCase{"AceFiveStandsOnSix", "As", "5h", false, false, 6, 1},
        DealerCase{"EightNineTwoSuitsDrawsOnSeven", "8c", "9d", false, true, 7, 1},
        DealerCase{"AceSixStandsOnSeven", "As", "6h", false, false, 7, 1},
        DealerCase{"TenSevenStandsOnSeven", "10s", "7h", false, false, 7, 1}),
    RowName);

// A side that stands on two cards: the player's cards score as the dealer's.
struct StandCase {
    // A two-card hand with the points and rate scoreTwoCards must give it.
    const char *name;
    const char *first;
    const char *second;
    std::int16_t points;
    std::int16_t rate;
};

void PrintTo(const StandCase &c, std::ostream *out) { *out << c.name; }

class StandOnTwoCards : public testing::TestWithParam<StandCase> {};

TEST_P(StandOnTwoCards, Score)
{
    const StandCase &c = GetParam();
    // Only the given order is checked here; the loop below covers every pair in both orders.
    EXPECT_EQ(scoreTwoCards(card(c.first).codes, card(c.second).codes), (HandScore{c.points, c.rate}));
}

// Rate 2 comes from a pair or from one suit, so 10s Js scores rate 2 without being a pair, while
// 10s Jh stays at rate 1.
INSTANTIATE_TEST_SUITE_P(Rules, StandOnTwoCards,
    testing::Values(StandCase{"TwoTwo", "2s", "2h", 4, 2}, StandCase{"ThreeFourTwoSuits", "3s", "4h", 7, 1},
        StandCase{"TwoFiveOneSuit", "2d", "5d", 7, 2}, StandCase{"NineNine", "9s", "9c", 8, 2},
        StandCase{"TenJackAreNoPair", "10s", "Js", 0, 2}, StandCase{"TenJackTwoSuits", "10s", "Jh", 0, 1}),
    RowName);

// 52 times 51, 2652 ordered pairs, so each pair of cards is seen in both orders.
TEST(DealerTwoCards, EveryPairOfCardsFollowsTheDealersSummary)
{
    for (const TestCard &first : wholeDeck()) {
        for (const TestCard &second : wholeDeck()) {
            if (first.name == second.name)
                continue;
            ASSERT_EQ(dealerDecision(first.codes, second.codes), expectedDealerDecision(first, second)) << first.name << " " << second.name;
        }
    }
}

// The same 2652 ordered pairs, scored against expectedTwoCards.
TEST(StandOnTwoCards, EveryPairOfCardsScoresItsPointsAndRate)
{
    for (const TestCard &first : wholeDeck()) {
        for (const TestCard &second : wholeDeck()) {
            if (first.name == second.name)
                continue;
            ASSERT_EQ(scoreTwoCards(first.codes, second.codes), expectedTwoCards(first, second)) << first.name << " " << second.name;
        }
    }
}

// What the player may do once the first two cards are open.
struct ChoiceCase {
    // A natural means the player must show: mayPick is false and mayShow true.
    const char *name;
    const char *first;
    const char *second;
    bool natural;
    bool mayPick;
    bool mayShow;
};

void PrintTo(const ChoiceCase &c, std::ostream *out) { *out << c.name; }

class PlayerTwoCards : public testing::TestWithParam<ChoiceCase> {};

TEST_P(PlayerTwoCards, ChooseInEitherOrder)
{
    const ChoiceCase &c = GetParam();
    // Naturals and both permissions are compared together, so a change to any one fails the row.
    const PlayerChoice expected{c.natural, c.mayPick, c.mayShow};
    EXPECT_EQ(playerChoice(card(c.first).codes, card(c.second).codes), expected);
    EXPECT_EQ(playerChoice(card(c.second).codes, card(c.first).codes), expected);
}

// The rows show that points alone do not decide showing. Ad 3d on 4 points at rate 2 may show, Ah
// 2s on 3 points must pick, and Js Jd, a pair on 0 points, must pick too.
INSTANTIATE_TEST_SUITE_P(Rules, PlayerTwoCards,
    testing::Values(ChoiceCase{"AceTwoTwoSuitsMustPick", "Ah", "2s", false, true, false},
        ChoiceCase{"AceThreeTwoSuitsMustPick", "As", "3h", false, true, false},
        ChoiceCase{"AceThreeOneSuitMayShow", "Ad", "3d", false, true, true},
        ChoiceCase{"TwoTwoMayShow", "2s", "2h", false, true, true},
        ChoiceCase{"SevenSevenMayShow", "7c", "7d", false, true, true},
        ChoiceCase{"TenKingMustPick", "10s", "Kh", false, true, false},
        ChoiceCase{"JackJackMustPick", "Js", "Jd", false, true, false},
        ChoiceCase{"TwoThreeMayShowOnFive", "2s", "3h", false, true, true},
        ChoiceCase{"ThreeFourMayShowOnSeven", "3s", "4h", false, true, true},
        ChoiceCase{"FourFourMustShow", "4s", "4h", true, false, true},
        ChoiceCase{"NineNineMustShow", "9s", "9c", true, false, true},
        ChoiceCase{"KingNineMustShow", "Kd", "9s", true, false, true}),
    RowName);

// Every ordered pair of distinct cards, against expectedPlayerChoice, stopping at the first
// mismatch.
TEST(PlayerTwoCards, EveryPairOfCardsFollowsTheChoiceTable)
{
    for (const TestCard &first : wholeDeck()) {
        for (const TestCard &second : wholeDeck()) {
            if (first.name == second.name)
                continue;
            ASSERT_EQ(playerChoice(first.codes, second.codes), expectedPlayerChoice(first, second)) << first.name << " " << second.name;
        }
    }
}

} // namespace
