// SPDX-License-Identifier: MIT
#pragma once

#include "history/toptable.h"

#include <cstddef>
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

// The longest line the game reads, in bytes. A typed name is far shorter:
// the name box takes no more than fits here, and 40,000 letters of up to four
// bytes each are 160,000 bytes. A file whose first ten lines hold a longer one
// is not the game's, and is not read; so reading any file costs no more than
// ten such lines, and the window shows even those in a fraction of a second
// (a line of a gigabyte once overflowed the text layout and crashed it).
inline constexpr std::size_t LongestLine = std::size_t{256} << 10;

// What the first bytes of a file hold of its ten lines.
struct TenLinesScan {
    // All ten lines, each with its end, so that reading can stop: the bytes
    // read then give the table that the whole file gives. A CR that ends the
    // tenth line is enough, as whatever follows it is not read.
    bool complete = false;
    // The first of the ten lines that is longer than the limit, ended or not,
    // 1 to 10; 0 when none is.
    int overlongLine = 0;
};

TenLinesScan scanTenLines(std::string_view bytes, std::size_t longestLine);

// The whole file for the table: each name and money text exactly as held,
// each followed by CR LF.
std::string historyText(const TopFiveTable &table);
