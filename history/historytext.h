// SPDX-License-Identifier: MIT
#pragma once

#include "history/toptable.h"

#include <string>
#include <string_view>

// The history file is ten lines with no header or separators: the name and
// then the money text of row 1, then of row 2, and so on to row 5.

// Fills the names and money texts from the first ten lines of a file's bytes.
// A line ends at LF, with or without a CR before it, or at the end of the
// file; the CR of its end is not part of its text, and nothing else is
// removed. Rows past the end of a short file are empty; lines past the tenth
// are not read. The amounts are left alone.
void readHistoryText(std::string_view bytes, TopFiveTable &table);

// The whole file for the table: each name and money text exactly as held,
// each followed by CR LF.
std::string historyText(const TopFiveTable &table);
