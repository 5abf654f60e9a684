// SPDX-License-Identifier: MIT
#include "history/historytext.h"

#include <algorithm>

namespace {

constexpr int LineCount = 2 * TopRowCount;
constexpr std::string_view LineEnd = "\r\n";

struct Line {
    std::string_view text;
    bool ended; // false when the bytes ran out before the line's end
};

// The line that starts at `at`, which then moves past its end: CR LF, LF or
// a lone CR.
Line takeLine(std::string_view bytes, std::size_t &at)
{
    const std::size_t end = std::min(bytes.find_first_of(LineEnd, at), bytes.size());
    const Line line{bytes.substr(at, end - at), end < bytes.size()};
    at = end;
    if (bytes.substr(at).starts_with(LineEnd))
        at += LineEnd.size();
    else if (line.ended)
        ++at;
    return line;
}

} // namespace

TenLinesScan scanTenLines(std::string_view bytes, std::size_t longestLine)
{
    std::size_t at = 0;
    for (int line = 1; line <= LineCount; ++line) {
        const Line taken = takeLine(bytes, at);
        if (taken.text.size() > longestLine)
            return {false, line};
        if (!taken.ended)
            return {};
    }
    return {true, 0};
}

void readHistoryText(std::string_view bytes, TopFiveTable &table)
{
    std::size_t at = 0;
    for (int row = 1; row <= TopRowCount; ++row) {
        table.TopNames[row] = takeLine(bytes, at).text;
        table.TopScoreText[row] = takeLine(bytes, at).text;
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
