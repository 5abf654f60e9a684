// SPDX-License-Identifier: MIT
#include "rules/deck.h"
#include "tests/support/rowname.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>

namespace {

// A card index with its expected rank code, std::nullopt where the index names no card, and its
// suit code.
struct CardCodesCase {
    const char *name;
    int cardIndex;
    std::optional<std::int16_t> rankCode;
    std::uint8_t suitCode;
};

void PrintTo(const CardCodesCase &c, std::ostream *out) { *out << c.name; }

class CardCodesOfIndex : public testing::TestWithParam<CardCodesCase> {};

TEST_P(CardCodesOfIndex, MatchTheDeck)
{
    const CardCodesCase &c = GetParam();
    EXPECT_EQ(rankCodeOf(c.cardIndex), c.rankCode);
    EXPECT_EQ(suitCodeOf(c.cardIndex), c.suitCode);
}

// Index 0, the card back, and 53 have no rank code but are still given suit codes, 0 and 1.
INSTANTIATE_TEST_SUITE_P(Deck, CardCodesOfIndex,
    testing::Values(CardCodesCase{"AceOfSpades", 1, 1, 1}, CardCodesCase{"AceOfClubs", 4, 1, 0},
        CardCodesCase{"NineOfClubs", 36, 9, 0}, CardCodesCase{"TenOfSpades", 37, 100, 1},
        CardCodesCase{"JackOfClubs", 44, 500, 0}, CardCodesCase{"QueenOfSpades", 45, 2500, 1},
        CardCodesCase{"KingOfClubs", 52, 10000, 0}, CardCodesCase{"CardBackHasNoRank", 0, std::nullopt, 0},
        CardCodesCase{"PastTheKingsHasNoRank", 53, std::nullopt, 1}),
    RowName);

// The deck as the card pictures are stored: one row a rank, with its rank
// code and the card indices of spade, heart, diamond and club.
struct DeckRow {
    std::int16_t rankCode;
    std::array<int, 4> cardIndices;
};
// Indices grow by four a rank and one a suit: row r and column c, both from 0, hold 4 × r + c + 1,
// so the ten of spades, row 9, column 0, is 37.
constexpr std::array<DeckRow, 13> DeckTable{{
    {1, {1, 2, 3, 4}},
    {2, {5, 6, 7, 8}},
    {3, {9, 10, 11, 12}},
    {4, {13, 14, 15, 16}},
    {5, {17, 18, 19, 20}},
    {6, {21, 22, 23, 24}},
    {7, {25, 26, 27, 28}},
    {8, {29, 30, 31, 32}},
    {9, {33, 34, 35, 36}},
    {100, {37, 38, 39, 40}},
    {500, {41, 42, 43, 44}},
    {2500, {45, 46, 47, 48}},
    {10000, {49, 50, 51, 52}},
}};
// Spade is 1 and club 0, so suit codes do not follow the column order.
constexpr std::array<std::uint8_t, 4> SuitCodeOfColumn{1, 2, 3, 0}; // spade, heart, diamond, club

TEST(Deck, EveryCardHasTheFaceAndCodesOfItsRowAndColumn)
{
    std::set<int> seen;
    for (std::size_t rankRow = 0; rankRow < DeckTable.size(); ++rankRow) {
        const DeckRow &row = DeckTable[rankRow];
        for (std::size_t column = 0; column < row.cardIndices.size(); ++column) {
            const int cardIndex = row.cardIndices[column];
            SCOPED_TRACE(cardIndex);
            // Rank and Suit count from 1, so the row and column, counted from 0, are each raised
            // by one.
            const CardFace face{Rank(rankRow + 1), Suit(column + 1)};
            EXPECT_EQ(cardFaceOf(cardIndex), face);
            // Checks the mapping both ways, index to face and face back to index.
            EXPECT_EQ(cardIndexOf(face.rank, face.suit), cardIndex);
            EXPECT_EQ(rankCodeOf(cardIndex), row.rankCode);
            EXPECT_EQ(suitCodeOf(cardIndex), SuitCodeOfColumn[column]);
            seen.insert(cardIndex);
        }
    }
    // DeckSize distinct indices show the table covers the deck exactly once.
    EXPECT_EQ(seen.size(), std::size_t{DeckSize});
}

TEST(Deck, OnlyTheFiftyTwoIndicesNameAFace)
{
    // -1 is checked as well, so negative indices name no face either.
    for (const int cardIndex : {CardBack, DeckSize + 1, -1})
        EXPECT_EQ(cardFaceOf(cardIndex), std::nullopt) << cardIndex;
}

TEST(Deck, PicturesAreNamedByTwoDigitIndex)
{
    // The index is zero-padded to two digits, the card back being card-00.
    EXPECT_EQ(cardPictureName(CardBack), "cards/card-00.png");
    EXPECT_EQ(cardPictureName(7), "cards/card-07.png");
    EXPECT_EQ(cardPictureName(DeckSize), "cards/card-52.png");
}

TEST(Deck, TensAndPictureCardsScoreNothing)
{
    // A rank code below TenCode scores itself, so 9 scores 9; any code from TenCode up scores 0.
    for (const DeckRow &row : DeckTable)
        EXPECT_EQ(cardPoints(row.rankCode), row.rankCode < TenCode ? row.rankCode : 0) << row.rankCode;
}

} // namespace
