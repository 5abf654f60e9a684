// SPDX-License-Identifier: MIT
#include "rules/rules.h"
#include "tests/support/rowname.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// The money column of MoneyCase is an std::int16_t, so these are the bounds settledMoney must stop
// at, -32768 and 32767, and the widest range moneyCoversBet is checked over.
constexpr int LowestMoney = std::numeric_limits<std::int16_t>::min();
constexpr int HighestMoney = std::numeric_limits<std::int16_t>::max();
// The top of the bet bar: the exhaustive check below walks the bet from 0 up to this value.
constexpr int HighestBet = 10;

// One call of decideOutcome: naturals on each side, then points, with the outcome read from the
// player's side.
struct OutcomeCase {
    const char *name;
    bool dealerNatural;
    bool playerNatural;
    int dealerPoints;
    int playerPoints;
    HandOutcomeValue outcome;
};

// Google Test prints a parameter through PrintTo in its failure messages, so a failing row shows
// its name rather than the bytes of the struct.
void PrintTo(const OutcomeCase &c, std::ostream *out) { *out << c.name; }

class DecideOutcome : public testing::TestWithParam<OutcomeCase> {};

TEST_P(DecideOutcome, NaturalsFirstThenPoints)
{
    const OutcomeCase &c = GetParam();
    // The dealer comes before the player both in the natural flags and in the points.
    EXPECT_EQ(decideOutcome(c.dealerNatural, c.playerNatural, c.dealerPoints, c.playerPoints), c.outcome);
}

// The row names read the points as hand kinds: 50 a straight, 100 three pictures, 500 a one-suit
// straight, 1000 three of a kind. A natural on one side only wins even against 1000, and two
// naturals fall back to comparing their points.
INSTANTIATE_TEST_SUITE_P(Settlement, DecideOutcome,
    testing::Values(OutcomeCase{"DealerNaturalBeatsThreeOfAKind", true, false, 8, 1000, OutcomePlayerLoses},
        OutcomeCase{"PlayerNaturalBeatsThreeOfAKind", false, true, 1000, 8, OutcomePlayerWins},
        OutcomeCase{"NaturalNineBeatsNaturalEight", true, true, 9, 8, OutcomePlayerLoses},
        OutcomeCase{"NaturalEightLosesToNaturalNine", true, true, 8, 9, OutcomePlayerWins},
        OutcomeCase{"TwoNaturalNinesDraw", true, true, 9, 9, OutcomeDraw},
        OutcomeCase{"StraightBeatsNine", false, false, 50, 9, OutcomePlayerLoses},
        OutcomeCase{"ThreePicturesBeatAStraight", false, false, 50, 100, OutcomePlayerWins},
        OutcomeCase{"OneSuitStraightBeatsThreePictures", false, false, 500, 100, OutcomePlayerLoses},
        OutcomeCase{"ThreeOfAKindBeatsOneSuitStraight", false, false, 500, 1000, OutcomePlayerWins},
        OutcomeCase{"NineBeatsEight", false, false, 8, 9, OutcomePlayerWins},
        OutcomeCase{"EqualPointsDraw", false, false, 5, 5, OutcomeDraw},
        OutcomeCase{"NothingAgainstNothingDraws", false, false, 0, 0, OutcomeDraw}),
    RowName);

// A loss takes bet times dealerRate, a win adds bet times playerRate, and a draw keeps the money.
// The result is held at the int16 bounds.
struct MoneyCase {
    const char *name;
    std::int16_t money;
    int bet;
    HandOutcomeValue outcome;
    int dealerRate;
    int playerRate;
    std::int16_t settled;
};

void PrintTo(const MoneyCase &c, std::ostream *out) { *out << c.name; }

class SettledMoney : public testing::TestWithParam<MoneyCase> {};

TEST_P(SettledMoney, LossAtTheDealersRateWinAtThePlayers)
{
    const MoneyCase &c = GetParam();
    // Both rates are passed every time, and the outcome alone picks which one applies, as rows
    // with unequal rates such as 3 and 7 check.
    EXPECT_EQ(settledMoney(c.money, c.bet, c.outcome, c.dealerRate, c.playerRate), c.settled);
}

// The edge rows are built to land exactly on the bound. HighestMoney - 70 plus 10 times 7 is
// 32767, and one more would be 32768, which must stop at 32767. In the same way, LowestMoney + 70
// minus 70 is the bottom.
INSTANTIATE_TEST_SUITE_P(Settlement, SettledMoney,
    testing::Values(MoneyCase{"WinAtRateSeven", 100, 10, OutcomePlayerWins, 1, 7, 170},
        MoneyCase{"LossBelowZero", 15, 10, OutcomePlayerLoses, 2, 1, -5},
        MoneyCase{"LossAtTheDealersRate", 100, 10, OutcomePlayerLoses, 3, 7, 70},
        MoneyCase{"WinAtThePlayersRate", 100, 10, OutcomePlayerWins, 3, 2, 120},
        MoneyCase{"WinFromBelowZero", -5, 10, OutcomePlayerWins, 1, 1, 5},
        MoneyCase{"WinOfBetZero", 100, 0, OutcomePlayerWins, 1, 7, 100},
        MoneyCase{"LossOfBetZero", 100, 0, OutcomePlayerLoses, 7, 1, 100},
        MoneyCase{"DrawChangesNothing", 100, 10, OutcomeDraw, 7, 7, 100},
        MoneyCase{"WinUpToTheTop", HighestMoney - 70, 10, OutcomePlayerWins, 1, 7, HighestMoney},
        MoneyCase{"WinPastTheTopStopsThere", HighestMoney - 69, 10, OutcomePlayerWins, 1, 7, HighestMoney},
        MoneyCase{"WinAtTheTopStaysThere", HighestMoney, 1, OutcomePlayerWins, 1, 1, HighestMoney},
        MoneyCase{"LossDownToTheBottom", LowestMoney + 70, 10, OutcomePlayerLoses, 7, 1, LowestMoney},
        MoneyCase{"LossPastTheBottomStopsThere", LowestMoney + 69, 10, OutcomePlayerLoses, 7, 1, LowestMoney},
        MoneyCase{"LossAtTheBottomStaysThere", LowestMoney, 1, OutcomePlayerLoses, 1, 1, LowestMoney}),
    RowName);

// The money here is a plain int, so rows and the loop can pass the whole int16 range and beyond
// without narrowing.
struct BetCase {
    const char *name;
    int money;
    int bet;
    bool covered;
};

void PrintTo(const BetCase &c, std::ostream *out) { *out << c.name; }

class MoneyCoversBet : public testing::TestWithParam<BetCase> {};

TEST_P(MoneyCoversBet, MoneyAtLeastTheBet)
{
    const BetCase &c = GetParam();
    EXPECT_EQ(moneyCoversBet(c.money, c.bet), c.covered);
}

// A bet of zero is covered at zero money but not while in debt, because the test is money >= bet:
// -5 >= 0 fails.
INSTANTIATE_TEST_SUITE_P(Settlement, MoneyCoversBet,
    testing::Values(BetCase{"HighestBetFromAHundred", 100, 10, true}, BetCase{"MoneyEqualToTheBet", 7, 7, true},
        BetCase{"MoneyBelowTheBet", 7, 8, false}, BetCase{"NoBetWithNoMoney", 0, 0, true},
        BetCase{"NoBetWhileInDebt", -5, 0, false}, BetCase{"NoBetAtTheBottom", LowestMoney, 0, false},
        BetCase{"HighestBetAtTheBottom", LowestMoney, HighestBet, false},
        BetCase{"HighestBetAtTheTop", HighestMoney, HighestBet, true}),
    RowName);

// Every amount the money can hold against every position of the bet bar: a
// difference worked out in 16 bits would wrap near the bottom and take a bet.
TEST(MoneyCoversBet, EveryAmountAgainstEveryBet)
{
    // That is 65536 amounts times 11 bets. ASSERT_EQ leaves the test at the first wrong answer, so
    // one fault yields one message, naming the pair.
    for (int money = LowestMoney; money <= HighestMoney; ++money)
        for (int bet = 0; bet <= HighestBet; ++bet)
            ASSERT_EQ(moneyCoversBet(money, bet), money >= bet) << money << " against " << bet;
}

struct TextCase {
    const char *name;
    int value;
    const char *text;
};

void PrintTo(const TextCase &c, std::ostream *out) { *out << c.name; }

class SignedNumberText : public testing::TestWithParam<TextCase> {};

TEST_P(SignedNumberText, BlankOrMinusInFront)
{
    // The sign column is always there: a blank for zero and up, a minus below, even at -32768.
    EXPECT_EQ(signedNumberText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Settlement, SignedNumberText,
    testing::Values(TextCase{"Zero", 0, " 0"}, TextCase{"Rate", 7, " 7"}, TextCase{"Debt", -5, "-5"},
        TextCase{"Top", HighestMoney, " 32767"}, TextCase{"Bottom", LowestMoney, "-32768"}),
    RowName);

// One call of resultMessage: the outcome and both rates, with the text expected back.
struct MessageCase {
    const char *name;
    HandOutcomeValue outcome;
    int dealerRate;
    int playerRate;
    const char *message;
};

void PrintTo(const MessageCase &c, std::ostream *out) { *out << c.name; }

class ResultMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(ResultMessage, TwoBlanksBeforeTheRate)
{
    const MessageCase &c = GetParam();
    // The loss rows take the dealer's rate and the win rows the player's, whichever is larger. The
    // draw row prints no rate at all.
    EXPECT_EQ(resultMessage(c.outcome, c.dealerRate, c.playerRate), c.message);
}

INSTANTIATE_TEST_SUITE_P(Settlement, ResultMessage,
    testing::Values(MessageCase{"Draw", OutcomeDraw, 3, 5, "Draw"},
        MessageCase{"LossAtTheDealersRate", OutcomePlayerLoses, 3, 1, "You lose  3X"},
        MessageCase{"LossAtRateTwo", OutcomePlayerLoses, 2, 7, "You lose  2X"},
        MessageCase{"WinAtThePlayersRate", OutcomePlayerWins, 1, 7, "You win  7X"},
        MessageCase{"WinAtRateOne", OutcomePlayerWins, 5, 1, "You win  1X"}),
    RowName);

} // namespace
