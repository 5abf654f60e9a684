// SPDX-License-Identifier: MIT
#include "tests/rules/handexpectations.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace {

// Ranks as TestCard counts them, ace low at 1 and king at 13, used for the straight and picture
// checks.
constexpr int Ace = 1;
constexpr int Jack = 11;
constexpr int Queen = 12;
constexpr int King = 13;

// A hand's points are the last digit of its card points summed, e.g. 9 + 7 = 16 gives 6.
int lastDigit(int sum) { return sum % 10; }

// A pair or one suit, which raises a two-card rate and lets a 4 show.
bool isPairOrOneSuit(const TestCard &first, const TestCard &second)
{
    return first.rank == second.rank || first.suit == second.suit;
}

} // namespace

// The dealer draws on 0 to 4, stands on a natural, and on 5, 6 or 7 draws
// only with these ranks of two different suits.
DealerDecision expectedDealerDecision(const TestCard &first, const TestCard &second)
{
    // Pairs are stored smaller rank first and looked up through std::minmax, so 8 then 7 finds {7,
    // 8}.
    static const std::set<std::pair<int, int>> DrawingRanksOnFiveToSeven{
        {2, 3}, {7, 8}, {2, 4}, {3, 3}, {7, 9}, {8, 8}, {3, 4}, {8, 9}};
    const int points = lastDigit(pointsOf(first) + pointsOf(second));
    // Returned as {natural, draws}: a natural never draws.
    if (points >= 8)
        return {true, false};
    if (points <= 4)
        return {false, true};
    const bool drawingRanks = DrawingRanksOnFiveToSeven.contains(std::minmax(first.rank, second.rank));
    return {false, drawingRanks && first.suit != second.suit};
}

HandScore expectedTwoCards(const TestCard &first, const TestCard &second)
{
    const auto points = static_cast<std::int16_t>(lastDigit(pointsOf(first) + pointsOf(second)));
    // Rate 2 for a pair or one suit, otherwise 1.
    return {points, static_cast<std::int16_t>(isPairOrOneSuit(first, second) ? 2 : 1)};
}

// The table of what a three-card hand ends with, read from the top.
HandScore expectedThreeCards(const TestCard &first, const TestCard &second, const TestCard &third)
{
    std::array<int, 3> ranks{first.rank, second.rank, third.rank};
    // Sorting lets the checks below ignore the order the cards were dealt in.
    std::ranges::sort(ranks);
    const bool threeOfAKind = ranks[0] == ranks[2];
    const bool oneSuit = first.suit == second.suit && second.suit == third.suit;
    const bool inARow = ranks[1] == ranks[0] + 1 && ranks[2] == ranks[1] + 1;
    // An ace counts only low and only in ace, queen, king: ace, two, three is not a straight,
    // while ace, queen, king is.
    const bool straight = (inARow && ranks[0] != Ace) || ranks == std::array{Ace, Queen, King};
    const bool threePictures = ranks[0] >= Jack;
    const auto points = static_cast<std::int16_t>(lastDigit(pointsOf(first) + pointsOf(second) + pointsOf(third)));

    // Read from the top, the first match wins: three kings score {1000, 7}, not three pictures,
    // and jack, queen, king of mixed suits score {100, 3}, not a straight.
    if (threeOfAKind)
        return {1000, 7};
    if (straight && oneSuit)
        return {500, 5};
    if (threePictures)
        return {100, 3};
    if (straight)
        return {50, 3};
    // One suit keeps the points but raises the rate to 3.
    if (oneSuit)
        return {points, 3};
    return {points, 1};
}

// 0 to 3 must pick; 4 must pick unless a pair or one suit; 5 to 7 may do
// either; a natural must show.
PlayerChoice expectedPlayerChoice(const TestCard &first, const TestCard &second)
{
    const int points = lastDigit(pointsOf(first) + pointsOf(second));
    if (points >= 8)
        return {.natural = true, .mayPick = false, .mayShow = true};
    if (points >= 5 || (points == 4 && isPairOrOneSuit(first, second)))
        return {.natural = false, .mayPick = true, .mayShow = true};
    return {.natural = false, .mayPick = true, .mayShow = false};
}

// Equality and printing let gtest compare these results and show both sides when they differ.
bool operator==(const DealerDecision &a, const DealerDecision &b) { return a.natural == b.natural && a.draws == b.draws; }

bool operator==(const HandScore &a, const HandScore &b) { return a.points == b.points && a.rate == b.rate; }

bool operator==(const PlayerChoice &a, const PlayerChoice &b)
{
    return a.natural == b.natural && a.mayPick == b.mayPick && a.mayShow == b.mayShow;
}

std::ostream &operator<<(std::ostream &out, const DealerDecision &decision)
{
    return out << "{natural " << decision.natural << ", draws " << decision.draws << "}";
}

std::ostream &operator<<(std::ostream &out, const HandScore &score)
{
    return out << "{points " << score.points << ", rate " << score.rate << "}";
}

std::ostream &operator<<(std::ostream &out, const PlayerChoice &choice)
{
    return out << "{natural " << choice.natural << ", may pick " << choice.mayPick << ", may show " << choice.mayShow
               << "}";
}
