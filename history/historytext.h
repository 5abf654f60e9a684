// SPDX-License-Identifier: MIT
#pragma once

#include "history/toptable.h"

#include <string>
#include <string_view>

// The history file is ten lines with no header or separators: the name and
// then the money text of row 1, then of row 2, and so on to row 5.

// Fills the names and money texts from the first ten lines of a file's bytes.
// A line ends at CR LF, at LF, at a lone CR (as old Macintosh editors write),
// or at the end of the file; its end is not part of its text, and nothing
// else is removed. Rows past the end of a short file are empty; lines past the
// tenth are not read. The amounts are left alone.
void readHistoryText(std::string_view bytes, TopFiveTable &table);

// Whether the first bytes of a file already hold its ten lines, each with its
// end, so that reading can stop: the bytes read then give the table that the
// whole file gives. A CR that ends the tenth line is enough, as whatever
// follows it is not read.
bool holdsTenLines(std::string_view bytes);

// The whole file for the table: each name and money text exactly as held,
// each followed by CR LF.
std::string historyText(const TopFiveTable &table);
