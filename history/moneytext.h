// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

// The amount that a money line stands for. After any leading blanks: an
// optional sign, digits, and optionally a decimal point and more digits;
// reading stops at the first character that cannot continue the number, and a
// text that does not begin so reads as 0. The number goes to the nearest whole
// number, a half to the even one (2.5 gives 2, 3.5 gives 4), and is then held
// to the 16-bit range of money, so a hand-edited line can never fail to load.
std::int16_t moneyFromText(std::string_view text);
