// SPDX-License-Identifier: MIT
#include "history/moneytext.h"

#include <algorithm>
#include <limits>

namespace {

// Far beyond the range of money, so that the clamp still decides however many
// digits a line holds.
constexpr long MagnitudeCap = 1'000'000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::int16_t moneyFromText(std::string_view text)
{
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos)
        return 0;
    const bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+')
        ++at;
    if (at == text.size() || !isDigit(text[at]))
        return 0;

    long magnitude = 0;
    for (; at < text.size() && isDigit(text[at]); ++at)
        magnitude = std::min(magnitude * 10 + (text[at] - '0'), MagnitudeCap);

    if (at < text.size() && text[at] == '.') {
        ++at;
        // Only the fraction's place against one half matters: its first digit,
        // and whether any digit after that is not 0.
        const int firstDigit = at < text.size() && isDigit(text[at]) ? text[at++] - '0' : 0;
        bool beyondFirst = false;
        for (; at < text.size() && isDigit(text[at]); ++at)
            beyondFirst = beyondFirst || text[at] != '0';
        const bool aboveHalf = firstDigit > 5 || (firstDigit == 5 && beyondFirst);
        const bool exactlyHalf = firstDigit == 5 && !beyondFirst;
        if (aboveHalf || (exactlyHalf && magnitude % 2 == 1))
            ++magnitude;
    }

    const long value = negative ? -magnitude : magnitude;
    return static_cast<std::int16_t>(std::clamp<long>(value, std::numeric_limits<std::int16_t>::min(),
                                                      std::numeric_limits<std::int16_t>::max()));
}
