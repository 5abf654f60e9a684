// SPDX-License-Identifier: MIT
#include "rules/deck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Feeds the deal the reals a test chooses, and fails the test instead of
// looping for ever when the deal asks for more.
class ScriptedReals final : public RandomReals {
public:
    // Takes the reals to hand out, in the order the deal asks for them.
    explicit ScriptedReals(std::vector<double> reals) : script(std::move(reals)) { }

    double next() override
    {
        if (used == script.size())
            throw std::out_of_range("the deal asked for more reals than the script holds");
        return script[used++];
    }
    // Does nothing, so the script stays the only source of reals.
    void seedFromClock() override { }
    // Reals left over; tests expecting 0 check that the deal made exactly the draws the script
    // plans, no fewer.
    std::size_t unused() const { return script.size() - used; }

private:
    std::vector<double> script;
    // Index of the next real to hand out.
    std::size_t used = 0;
};

// The largest double below 1, the top end of the range the deal reads.
const double JustBelowOne = std::nextafter(1.0, 0.0);

// The middle of the band of reals that deals a card index.
double realFor(int cardIndex) { return (cardIndex - 0.5) / DeckSize; }

// Copies places 1 to PlaceCount into ints, so failures print numbers rather than uint8_t values
// shown as characters.
std::vector<int> asInts(const Places<std::uint8_t> &cards)
{
    std::vector<int> indices;
    for (int place = 1; place <= PlaceCount; ++place)
        indices.push_back(cards[place]);
    return indices;
}

void expectSixDistinctCards(const Places<std::uint8_t> &cards)
{
    const std::vector<int> indices = asInts(cards);
    for (const int cardIndex : indices) {
        EXPECT_GE(cardIndex, 1);
        EXPECT_LE(cardIndex, DeckSize);
    }
    // A set of six means no card was dealt twice; the indices are printed on failure.
    EXPECT_EQ(std::set<int>(indices.begin(), indices.end()).size(), std::size_t{PlaceCount})
        << testing::PrintToString(indices);
}

TEST(CardIndexFromReal, EndsOfTheRange)
{
    EXPECT_EQ(cardIndexFromReal(0.0), 1);
    EXPECT_EQ(cardIndexFromReal(JustBelowOne), DeckSize);
}

// realFor sits halfway through each band, from 0.5 / DeckSize for card 1 to (DeckSize - 0.5) /
// DeckSize for the last, so rounding at band edges cannot move it.
TEST(CardIndexFromReal, EachCardHasItsOwnBand)
{
    for (int cardIndex = 1; cardIndex <= DeckSize; ++cardIndex)
        EXPECT_EQ(cardIndexFromReal(realFor(cardIndex)), cardIndex);
}

TEST(Deal, RepeatedCardIsDrawnAgainForTheSamePlace)
{
    // Place 2 repeats place 1; place 3 repeats places 1 and 2; place 5
    // repeats places 4 and 3.
    ScriptedReals random({realFor(10), realFor(10), realFor(11), realFor(10), realFor(11), realFor(12), realFor(13),
        realFor(13), realFor(12), realFor(14), realFor(15)});
    // Eleven reals for six places: 10; 10 again, redrawn to 11; 10 and 11, redrawn to 12; 13; 13
    // and 12, redrawn to 14; then 15, with none left over.
    EXPECT_EQ(asInts(dealSixCards(random)), (std::vector{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(random.unused(), 0U);
}

TEST(Deal, EndsOfTheRangeDealTheFirstAndLastCard)
{
    // 0.0 and JustBelowOne deal cards 1 and 52, their repeats are drawn again, and the next four
    // reals fill places 3 to 6.
    ScriptedReals random({0.0, JustBelowOne, 0.0, JustBelowOne, realFor(2), realFor(3), realFor(4), realFor(5)});
    EXPECT_EQ(asInts(dealSixCards(random)), (std::vector{1, 52, 2, 3, 4, 5}));
    EXPECT_EQ(random.unused(), 0U);
}

TEST(Deal, EveryCardCanLandInEveryPlace)
{
    for (int place = 1; place <= PlaceCount; ++place) {
        for (int cardIndex = 1; cardIndex <= DeckSize; ++cardIndex) {
            SCOPED_TRACE(testing::Message() << "card " << cardIndex << " in place " << place);
            std::vector<int> expected;
            // Fillers are the lowest indices other than the card, so card 3 in place 2 must deal
            // 1, 3, 2, 4, 5, 6 with no redraw.
            for (int filler = 1; expected.size() < std::size_t{PlaceCount - 1}; ++filler)
                if (filler != cardIndex)
                    expected.push_back(filler);
            expected.insert(expected.begin() + (place - 1), cardIndex);
            std::vector<double> reals;
            for (const int dealt : expected)
                reals.push_back(realFor(dealt));
            ScriptedReals random(reals);
            EXPECT_EQ(asInts(dealSixCards(random)), expected);
        }
    }
}

// Long runs of the same few reals, the ends of the range and the edges of
// the bands included, still deal six distinct cards.
TEST(Deal, AnyRealsDealSixDistinctCards)
{
    const std::vector<double> chosen{0.0, JustBelowOne, 0.5, 1.0 / DeckSize, std::nextafter(1.0 / DeckSize, 0.0),
        51.0 / DeckSize, 1e-300, 0.999999, 0.25, 0.75};
    // A fixed seed makes every run pick the same reals, so a failing deal repeats.
    std::mt19937 picker(20240601);
    std::uniform_int_distribution<std::size_t> pick(0, chosen.size() - 1);
    for (int deal = 0; deal < 2000; ++deal) {
        // 400 reals a deal; a deal that needed more would throw from next() and fail the test.
        std::vector<double> reals(400);
        for (double &real : reals)
            real = chosen[pick(picker)];
        ScriptedReals random(reals);
        expectSixDistinctCards(dealSixCards(random));
    }
}

TEST(ClockSeededReals, StayWithinZeroAndOne)
{
    ClockSeededReals random;
    random.seedFromClock();
    std::set<int> dealt;
    for (int draw = 0; draw < 100000; ++draw) {
        const double real = random.next();
        ASSERT_GE(real, 0.0);
        ASSERT_LT(real, 1.0);
        dealt.insert(cardIndexFromReal(real));
    }
    // Over 100000 draws every one of the DeckSize cards is expected to come up at least once.
    EXPECT_EQ(dealt.size(), std::size_t{DeckSize});
}

TEST(ClockSeededReals, DealSixDistinctCards)
{
    ClockSeededReals random;
    random.seedFromClock();
    for (int deal = 0; deal < 2000; ++deal)
        expectSixDistinctCards(dealSixCards(random));
}

} // namespace
