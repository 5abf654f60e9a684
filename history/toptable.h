// SPDX-License-Identifier: MIT
#pragma once

#include "rules/numberedfrom1.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

constexpr int TopRowCount = 5;

// Rows 1 to 5 of the top-five table, row 1 the best.
template <typename T>
using TopRows = NumberedFrom1<T, TopRowCount>;

// The five best results and the folder of their file. A money text is kept as
// the file gave it, so a hand-edited line shows as it stands until the next
// recorded result rewrites it; TopScores is the amount it reads as. Names and
// money texts are bytes as the file holds them (the game writes UTF-8), so an
// unchanged row is written back exactly as it was read.
struct TopFiveTable {
    TopRows<std::string> TopNames;
    TopRows<std::string> TopScoreText;
    TopRows<std::int16_t> TopScores;
    std::string HistoryDir; // ends with '/'
    // Set by a load that found a file in HistoryDir but could not read it, or
    // could not tell whether one is there: the system's reason. A save then
    // leaves that file as it is, since its rows would be lost.
    std::optional<std::string> unreadFileReason;

    bool operator==(const TopFiveTable &) const = default;
};

// Sets every amount from its row's money text.
void deriveTopScores(TopFiveTable &table);

// Puts the result above the first row whose amount the money beats (a tie goes
// below), moving the rows beneath down and dropping the old row 5, then
// rewrites all five money texts as signed number text. The rows are never
// sorted. A line break in the name becomes a blank, so no name can break the
// file's ten-line layout; nothing else in it changes.
void InsertResult(TopFiveTable &table, std::string_view name, std::int16_t money);
