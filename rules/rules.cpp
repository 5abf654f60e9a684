// SPDX-License-Identifier: MIT
#include "rules/rules.h"

#include "rules/deck.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace {

constexpr int PointsModulus = 10;

// Two cards that make 8 or 9 are a natural.
constexpr int LowestNatural = 8;
constexpr int HighestNatural = 9;

// The dealer always draws on 0 to 4 points.
constexpr int DealerStandsFrom = 5;
// On 5 to 7 points the dealer also draws with two cards of different suits
// whose rank codes lie at most this far apart: 2-3, 7-8, 2-4, 3-3, 7-9, 8-8,
// 3-4 and 8-9. A ten or a picture card is never this close to another rank.
constexpr int DealerCloseCodes = 2;

// The player may stand on 4 points only with a pair or two cards of one suit.
constexpr int PlayerMayStandOn = 4;

// Pay rates.
constexpr std::int16_t PlainRate = 1;
constexpr std::int16_t PairOrOneSuitRate = 2;
constexpr std::int16_t ThreeCardRate = 3;
constexpr std::int16_t OneSuitSpecialRate = 5;
constexpr std::int16_t ThreeOfAKindRate = 7;

constexpr std::int16_t AceCode = 1;

// Three rank codes, lowest first.
struct SortedCodes {
    std::int16_t low;
    std::int16_t middle;
    std::int16_t high;
    bool operator==(const SortedCodes &) const = default;
};

// The straights that are not three consecutive codes from 2-3-4 to 7-8-9. The
// ace counts high only above a queen and a king: K-A-2 is no straight.
constexpr std::array<SortedCodes, 5> RunsAcrossTheTen{{
    {8, 9, TenCode},
    {9, TenCode, JackCode},
    {TenCode, JackCode, QueenCode},
    {JackCode, QueenCode, KingCode},
    {AceCode, QueenCode, KingCode},
}};

bool isPair(CardCodes first, CardCodes second) { return first.value == second.value; }

bool isOneSuit(CardCodes first, CardCodes second) { return first.suit == second.suit; }

bool isOneSuit(CardCodes first, CardCodes second, CardCodes third)
{
    return isOneSuit(first, second) && isOneSuit(second, third);
}

// Jacks, queens and kings; the ten is none.
bool isPictureCard(CardCodes card) { return card.value >= JackCode; }

bool areThreePictureCards(CardCodes first, CardCodes second, CardCodes third)
{
    return isPictureCard(first) && isPictureCard(second) && isPictureCard(third);
}

bool isThreeOfAKind(CardCodes first, CardCodes second, CardCodes third)
{
    return isPair(first, second) && isPair(second, third);
}

int threeCardPoints(CardCodes first, CardCodes second, CardCodes third)
{
    return (cardPoints(first.value) + cardPoints(second.value) + cardPoints(third.value)) % PointsModulus;
}

SortedCodes sortedCodes(CardCodes first, CardCodes second, CardCodes third)
{
    std::array<std::int16_t, 3> codes{first.value, second.value, third.value};
    std::ranges::sort(codes);
    return {codes[0], codes[1], codes[2]};
}

// A-2-3 is no straight: the ace runs only above the king.
bool isStraight(SortedCodes codes)
{
    const bool consecutive = codes.high - codes.middle == 1 && codes.middle - codes.low == 1;
    return (consecutive && codes.low != AceCode)
        || std::ranges::find(RunsAcrossTheTen, codes) != RunsAcrossTheTen.end();
}

// Each side's cards lie in three places in a row, the third card last.
constexpr int DealerFirstPlace = 1;
constexpr int PlayerFirstPlace = 4;
static_assert(DealerFirstPlace + 2 == DealerThirdPlace && PlayerFirstPlace + 2 == PlayerThirdPlace);

CardCodes cardAt(const TableState &table, int place) { return {table.CardValue[place], table.CardSuit[place]}; }

HandScore scoreSide(const TableState &table, int firstPlace, bool holdsThirdCard)
{
    const CardCodes first = cardAt(table, firstPlace);
    const CardCodes second = cardAt(table, firstPlace + 1);
    return holdsThirdCard ? scoreThreeCards(first, second, cardAt(table, firstPlace + 2))
                          : scoreTwoCards(first, second);
}

} // namespace

int twoCardPoints(CardCodes first, CardCodes second)
{
    return (cardPoints(first.value) + cardPoints(second.value)) % PointsModulus;
}

bool isNatural(int twoCardPoints) { return twoCardPoints == LowestNatural || twoCardPoints == HighestNatural; }

DealerDecision dealerDecision(CardCodes first, CardCodes second)
{
    const int points = twoCardPoints(first, second);
    const bool natural = isNatural(points);
    const bool closeCodesOfTwoSuits
        = std::abs(first.value - second.value) <= DealerCloseCodes && !isOneSuit(first, second);
    return {natural, points < DealerStandsFrom || (!natural && closeCodesOfTwoSuits)};
}

HandScore scoreTwoCards(CardCodes first, CardCodes second)
{
    HandScore score{static_cast<std::int16_t>(twoCardPoints(first, second)), PlainRate};
    if (isPair(first, second))
        score.rate = PairOrOneSuitRate;
    if (isOneSuit(first, second))
        score.rate = PairOrOneSuitRate;
    return score;
}

// Each rule that holds overwrites what an earlier one set, so the order
// matters: a J-Q-K is a straight first, then three picture cards.
HandScore scoreThreeCards(CardCodes first, CardCodes second, CardCodes third)
{
    HandScore score{static_cast<std::int16_t>(threeCardPoints(first, second, third)), PlainRate};
    const bool oneSuit = isOneSuit(first, second, third);
    if (oneSuit)
        score.rate = ThreeCardRate;
    if (isStraight(sortedCodes(first, second, third)))
        score = {StraightPoints, ThreeCardRate};
    if (areThreePictureCards(first, second, third))
        score = {ThreePicturesPoints, ThreeCardRate};
    if (score.points == StraightPoints && oneSuit)
        score = {OneSuitSpecialPoints, OneSuitSpecialRate};
    if (score.points == ThreePicturesPoints && oneSuit)
        score = {OneSuitSpecialPoints, OneSuitSpecialRate};
    if (isThreeOfAKind(first, second, third))
        score = {ThreeOfAKindPoints, ThreeOfAKindRate};
    return score;
}

void scoreBothHands(TableState &table)
{
    // Only ever set: a new hand clears the flags before the deal.
    const DealerDecision dealer
        = dealerDecision(cardAt(table, DealerFirstPlace), cardAt(table, DealerFirstPlace + 1));
    if (dealer.natural)
        table.DealerNatural = true;
    if (dealer.draws)
        table.DealerDraws = true;

    const HandScore dealerScore = scoreSide(table, DealerFirstPlace, table.DealerDraws);
    const HandScore playerScore = scoreSide(table, PlayerFirstPlace, table.PlayerPicked);
    table.DealerPoints = dealerScore.points;
    table.DealerRate = dealerScore.rate;
    table.PlayerPoints = playerScore.points;
    table.PlayerRate = static_cast<std::uint8_t>(playerScore.rate);
}

PlayerChoice playerChoice(CardCodes first, CardCodes second)
{
    const int points = twoCardPoints(first, second);
    const bool natural = isNatural(points);
    const bool pairOrOneSuit = isPair(first, second) || isOneSuit(first, second);
    return {natural, !natural, points > PlayerMayStandOn || (points == PlayerMayStandOn && pairOrOneSuit)};
}

HandOutcomeValue decideOutcome(bool dealerNatural, bool playerNatural, int dealerPoints, int playerPoints)
{
    if (dealerNatural != playerNatural)
        return dealerNatural ? OutcomePlayerLoses : OutcomePlayerWins;
    if (dealerPoints > playerPoints)
        return OutcomePlayerLoses;
    if (playerPoints > dealerPoints)
        return OutcomePlayerWins;
    return OutcomeDraw;
}

// Worked out wide and clamped: a long enough run of wins or losses must not
// wrap the money round to the other end of its range.
std::int16_t settledMoney(std::int16_t money, int bet, HandOutcomeValue outcome, int dealerRate, int playerRate)
{
    std::int64_t settled = money;
    if (outcome == OutcomePlayerLoses)
        settled -= std::int64_t{bet} * dealerRate;
    else if (outcome == OutcomePlayerWins)
        settled += std::int64_t{bet} * playerRate;
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(
        settled, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

bool moneyCoversBet(int money, int bet) { return std::int64_t{money} - bet >= 0; }

std::string signedNumberText(int value) { return (value < 0 ? "" : " ") + std::to_string(value); }

std::string resultMessage(HandOutcomeValue outcome, int dealerRate, int playerRate)
{
    switch (outcome) {
    case OutcomePlayerLoses:
        return "You lose " + signedNumberText(dealerRate) + "X";
    case OutcomePlayerWins:
        return "You win " + signedNumberText(playerRate) + "X";
    case OutcomeDraw:
        break;
    }
    return "Draw";
}
