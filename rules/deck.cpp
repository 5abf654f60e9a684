// SPDX-License-Identifier: MIT
#include "rules/deck.h"

#include <array>
#include <chrono>

namespace {

// Codes by rank from ace to king: position n holds the code shared by card indices 4n+1 to 4n+4.
constexpr std::array<std::int16_t, 13> RankCodes{1, 2, 3, 4, 5, 6, 7, 8, 9, TenCode, JackCode, QueenCode, KingCode};

} // namespace

std::optional<std::int16_t> rankCodeOf(int cardIndex)
{
    for (std::size_t rank = 0; rank < RankCodes.size(); ++rank) {
        // Band of the rank at this position: position 0 covers indices 1 to 4, and position 9, the
        // ten, covers 37 to 40.
        const int low = static_cast<int>(rank) * SuitsPerRank + 1;
        const int high = low + SuitsPerRank - 1;
        if (low <= cardIndex && cardIndex <= high)
            return RankCodes[rank];
    }
    // Reached only when no band holds the index: 0, negatives and anything above 52.
    return std::nullopt;
}

double ClockSeededReals::next()
{
    // 53 random bits scaled by 2^-53: never 1.0, which generate_canonical
    // can return through rounding.
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

void ClockSeededReals::seedFromClock()
{
    // Both clocks are mixed into the seed; until this runs, the engine starts from seed 0 and
    // repeats the same deals.
    engine.seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
                ^ static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

std::uint8_t cardIndexFromReal(double r)
{
    // The int cast truncates, which for r in [0, 1) is floor: r = 0.999 gives floor(51.948) + 1 =
    // 52.
    return static_cast<std::uint8_t>(static_cast<int>(r * DeckSize) + 1);
}

Places<std::uint8_t> dealSixCards(RandomReals &random)
{
    Places<std::uint8_t> cards;
    for (int place = 1; place <= PlaceCount; ++place) {
        bool repeated = true;
        // Redraws until the card matches no earlier place; place 1 has no earlier place, so it is
        // drawn once.
        while (repeated) {
            cards[place] = cardIndexFromReal(random.next());
            repeated = false;
            for (int earlier = 1; earlier < place; ++earlier)
                repeated = repeated || cards[earlier] == cards[place];
        }
    }
    return cards;
}
