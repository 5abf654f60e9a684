// SPDX-License-Identifier: MIT
#include "rules/rules.h"
#include "rules/tablestate.h"
#include "tests/rules/handexpectations.h"
#include "tests/rules/testcards.h"
#include "tests/support/rowname.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

// A table as the deal leaves it, with the last hand's scores still in it.
TableState dealt(const std::array<TestCard, PlaceCount> &cards)
{
    // Places 1 to 3 get the dealer's cards and 4 to 6 the player's; only value and suit codes are
    // set, and the scores start at 777 and 77 so a score that scoring leaves unwritten stands out.
    TableState table;
    for (int place = 1; place <= PlaceCount; ++place) {
        table.CardValue[place] = cards[static_cast<std::size_t>(place - 1)].codes.value;
        table.CardSuit[place] = cards[static_cast<std::size_t>(place - 1)].codes.suit;
    }
    table.DealerPoints = 777;
    table.DealerRate = 77;
    table.PlayerPoints = 777;
    table.PlayerRate = 77;
    return table;
}

// The same table, built from card names looked up with card().
TableState dealt(const std::array<const char *, PlaceCount> &names)
{
    std::array<TestCard, PlaceCount> cards;
    for (std::size_t place = 0; place < names.size(); ++place)
        cards[place] = card(names[place]);
    return dealt(cards);
}

// Six cards, whether the player picked, and the flags and both scores that scoring must give.
struct HandsCase {
    const char *name;
    std::array<const char *, PlaceCount> cards; // dealer's three, then the player's three
    bool playerPicked;
    bool dealerNatural;
    bool dealerDraws;
    HandScore dealer;
    HandScore player;
};

void PrintTo(const HandsCase &c, std::ostream *out) { *out << c.name; }

class ScoreBothHands : public testing::TestWithParam<HandsCase> {};

TEST_P(ScoreBothHands, ThirdCardsCountOnlyWhenTaken)
{
    const HandsCase &c = GetParam();
    TableState table = dealt(c.cards);
    // Set before scoring, which reads it to decide whether the player's third card counts.
    table.PlayerPicked = c.playerPicked;
    scoreBothHands(table);
    EXPECT_EQ(table.DealerNatural, c.dealerNatural);
    EXPECT_EQ(table.DealerDraws, c.dealerDraws);
    EXPECT_EQ((HandScore{table.DealerPoints, table.DealerRate}), c.dealer);
    EXPECT_EQ((HandScore{table.PlayerPoints, table.PlayerRate}), c.player);
}

// In DealerNaturalIgnoresItsThirdCard, 4 + 5 gives 9, a natural, so 4d is left out and the dealer
// scores {9, 1}; the player, not picking, scores 2s 5s as 7 in one suit, {7, 2}. In
// DealerStandsOnOneSuit, 7 and 9 draw on 6 only in two suits, and both are hearts, so the dealer
// stands at {6, 2}.
INSTANTIATE_TEST_SUITE_P(Rules, ScoreBothHands,
    testing::Values(
        HandsCase{"DealerNaturalIgnoresItsThirdCard", {"4s", "5h", "4d", "2s", "5s", "9h"}, false, true, false,
            {9, 1}, {7, 2}},
        HandsCase{"DealerDrawsToThreeOfAKind", {"3s", "3d", "3c", "Ah", "2s", "4d"}, true, false, true, {1000, 7},
            {7, 1}},
        HandsCase{"DealerDrawsIntoAStraight", {"10s", "Jh", "9c", "Kd", "9s", "9h"}, false, false, true, {50, 3},
            {9, 1}},
        HandsCase{"DealerStandsOnOneSuit", {"7h", "9h", "Kd", "Js", "Qh", "Kc"}, true, false, false, {6, 2},
            {100, 3}},
        HandsCase{"PlayerPickedCountsTheThirdCard", {"6s", "9h", "8d", "2d", "5d", "9d"}, true, false, false,
            {5, 1}, {6, 3}},
        HandsCase{"PlayerStandsWithoutTheThirdCard", {"6s", "9h", "8d", "2d", "5d", "9d"}, false, false, false,
            {5, 1}, {7, 2}}),
    RowName);

// A new hand clears the dealer's flags; scoring only ever sets them, and a
// third card counts for the dealer whenever its flag says so.
TEST(ScoreBothHands, NeverClearsTheDealersFlags)
{
    TableState table = dealt({"6s", "9h", "2d", "10s", "7h", "Ac"});
    table.DealerNatural = true;
    table.DealerDraws = true;
    scoreBothHands(table);
    EXPECT_TRUE(table.DealerNatural);
    EXPECT_TRUE(table.DealerDraws);
    // 6 + 9 gives 5, on which these ranks stand, but the preset draw flag makes 2d count: 17 gives
    // 7 at rate 1.
    EXPECT_EQ((HandScore{table.DealerPoints, table.DealerRate}), (HandScore{7, 1}));
}

TEST(ScoreBothHands, LeavesTheRestOfTheTableAlone)
{
    TableState table = dealt({"6s", "9h", "2d", "10s", "7h", "Ac"});
    table.HandPhase = PhaseShow;
    table.CardIndex[1] = 21;
    table.CardIndex[6] = 4;
    table.PlayerNatural = true;
    table.HandOutcome = OutcomePlayerWins;
    table.Card4Open = true;
    table.Card5Open = true;
    // A copy taken before scoring; each field that scoring must not touch is compared against it.
    TableState scored = table;
    scoreBothHands(scored);
    EXPECT_EQ(scored.HandPhase, table.HandPhase);
    EXPECT_EQ(scored.CardIndex, table.CardIndex);
    EXPECT_EQ(scored.CardValue, table.CardValue);
    EXPECT_EQ(scored.CardSuit, table.CardSuit);
    EXPECT_EQ(scored.PlayerPicked, table.PlayerPicked);
    EXPECT_EQ(scored.PlayerNatural, table.PlayerNatural);
    EXPECT_EQ(scored.HandOutcome, table.HandOutcome);
    EXPECT_EQ(scored.Card4Open, table.Card4Open);
    EXPECT_EQ(scored.Card5Open, table.Card5Open);
}

// Every pair of first cards, dealt to both sides, with the player taking a
// third card exactly when the dealer does: both sides score alike, and the
// dealer follows its summary.
TEST(ScoreBothHands, BothSidesScoreTheSameCardsAlike)
{
    const auto &deck = wholeDeck();
    for (const TestCard &first : deck) {
        for (const TestCard &second : deck) {
            if (first.name == second.name)
                continue;
            // The third card is the first in the deck that is neither of the first two.
            const TestCard &third = *std::ranges::find_if(
                deck, [&](const TestCard &c) { return c.name != first.name && c.name != second.name; });
            const DealerDecision dealer = expectedDealerDecision(first, second);
            const HandScore expected
                = dealer.draws ? expectedThreeCards(first, second, third) : expectedTwoCards(first, second);

            // The player gets the same three cards and picks exactly when the dealer draws, so
            // both sides must reach the same score.
            TableState table = dealt({first, second, third, first, second, third});
            table.PlayerPicked = dealer.draws;
            scoreBothHands(table);
            SCOPED_TRACE(first.name + " " + second.name + " " + third.name);
            // ASSERT stops at the first failing pair rather than reporting every pair after it.
            ASSERT_EQ((DealerDecision{table.DealerNatural, table.DealerDraws}), dealer);
            ASSERT_EQ((HandScore{table.DealerPoints, table.DealerRate}), expected);
            ASSERT_EQ((HandScore{table.PlayerPoints, table.PlayerRate}), expected);
        }
    }
}

} // namespace
