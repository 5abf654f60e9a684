// SPDX-License-Identifier: MIT
#include "tests/rules/testcards.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// Parallel tables indexed by rank row: row 0 is the ace and row 12 the king. makeCard takes a
// card's name and rank code from the same row.
constexpr std::array<std::string_view, 13> RankNames{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr std::array<std::int16_t, 13> RankCodes{1, 2, 3, 4, 5, 6, 7, 8, 9, 100, 500, 2500, 10000};
// SuitCodes[i] belongs to SuitLetters[i], so a suit's code follows from its letter's place in
// "shdc".
constexpr std::string_view SuitLetters = "shdc";
constexpr std::array<std::uint8_t, 4> SuitCodes{1, 2, 3, 0};

TestCard makeCard(std::size_t rankRow, std::size_t suitColumn)
{
    // The rank is the row plus one, so 1 for the ace up to 13 for the king, independent of the
    // rank codes.
    return {static_cast<int>(rankRow) + 1, SuitLetters[suitColumn], {RankCodes[rankRow], SuitCodes[suitColumn]},
        std::string(RankNames[rankRow]) + SuitLetters[suitColumn]};
}

} // namespace

TestCard card(std::string_view name)
{
    if (name.size() < 2)
        throw std::invalid_argument("no such card: " + std::string(name));
    // All but the last character is the rank, so "10h" gives "10" and "Qs" gives "Q".
    const std::string_view rankName = name.substr(0, name.size() - 1);
    // An unknown rank leaves find at end(), which turns into row 13, the table's size, checked
    // below.
    const std::size_t rankRow = static_cast<std::size_t>(std::ranges::find(RankNames, rankName) - RankNames.begin());
    const std::size_t suitColumn = SuitLetters.find(name.back());
    if (rankRow == RankNames.size() || suitColumn == std::string_view::npos)
        throw std::invalid_argument("no such card: " + std::string(name));
    return makeCard(rankRow, suitColumn);
}

const std::vector<TestCard> &wholeDeck()
{
    // Built once, on the first call, and shared by every later caller. Ranks run outside and suits
    // inside, so the order is As, Ah, Ad, Ac, 2s and on to Kc.
    static const std::vector<TestCard> deck = [] {
        std::vector<TestCard> cards;
        for (std::size_t rankRow = 0; rankRow < RankNames.size(); ++rankRow)
            for (std::size_t suitColumn = 0; suitColumn < SuitLetters.size(); ++suitColumn)
                cards.push_back(makeCard(rankRow, suitColumn));
        return cards;
    }();
    return deck;
}

// Ten and the pictures have ranks 10 to 13, so the test rank <= 9 gives them 0.
int pointsOf(const TestCard &card) { return card.rank <= 9 ? card.rank : 0; }
