// SPDX-License-Identifier: MIT
#include "history/historytext.h"

#include <algorithm>

namespace {

constexpr std::string_view LineEnd = "\r\n";

// The line that starts at `at`, which then moves past it; empty at the end of
// the bytes.
std::string_view takeLine(std::string_view bytes, std::size_t &at)
{
    const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
    std::string_view line = bytes.substr(at, end - at);
    at = end == bytes.size() ? end : end + 1;
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

} // namespace

void readHistoryText(std::string_view bytes, TopFiveTable &table)
{
    std::size_t at = 0;
    for (int row = 1; row <= TopRowCount; ++row) {
        table.TopNames[row] = takeLine(bytes, at);
        table.TopScoreText[row] = takeLine(bytes, at);
    }
}

std::string historyText(const TopFiveTable &table)
{
    std::string text;
    for (int row = 1; row <= TopRowCount; ++row) {
        text.append(table.TopNames[row]).append(LineEnd);
        text.append(table.TopScoreText[row]).append(LineEnd);
    }
    return text;
}
