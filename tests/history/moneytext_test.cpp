// SPDX-License-Identifier: MIT
#include "history/moneytext.h"
#include "tests/support/rowname.h"

#include <gtest/gtest.h>

namespace {

// One score text and the 16-bit amount moneyFromText must give for it.
struct MoneyCase {
    const char *name;
    const char *text;
    std::int16_t amount;
};

// Prints only the case name so a failing row is easy to find.
void PrintTo(const MoneyCase &c, std::ostream *out) { *out << c.name; }

class MoneyText : public testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyText, ReadsAsTheAmount)
{
    EXPECT_EQ(moneyFromText(GetParam().text), GetParam().amount);
}

// Leading blanks, an optional sign, then digits are read up to the first other byte, and text with
// no digit before a point reads as 0. A fraction rounds half to even, so "2.5" gives 2 and "3.5"
// gives 4, and results are held to the 16-bit range: "32767.5" would round to 32768 and stays at
// 32767.
const MoneyCase moneyCases[] = {
    {"signed_text", " 215", 215},
    {"digits_without_the_blank", "215", 215},
    {"minus_sign", "-40", -40},
    {"plus_sign", "+8", 8},
    {"several_leading_blanks", "   -7", -7},
    {"empty", "", 0},
    {"blanks_only", "   ", 0},
    {"starts_with_a_letter", "a12", 0},
    {"sign_without_digits", "-", 0},
    {"blank_after_the_sign", "- 5", 0},
    {"point_before_any_digit", ".5", 0},
    {"point_before_any_digit_above_a_half", ".7", 0},
    {"minus_point_before_any_digit", "-.9", 0},
    {"blank_then_point_before_any_digit", " .6", 0},
    {"stops_at_a_letter", "12abc", 12},
    {"stops_at_a_blank_between_digits", "1 000", 1},
    {"stops_at_an_exponent", "1e3", 1},
    {"stops_at_a_second_point", "7.2.9", 7},
    {"trailing_point", "7.", 7},
    {"fraction_below_a_half", "2.4999", 2},
    {"two_and_a_half_to_even", "2.5", 2},
    {"three_and_a_half_to_even", "3.5", 4},
    {"minus_two_and_a_half_to_even", "-2.5", -2},
    {"minus_three_and_a_half_to_even", "-3.5", -4},
    {"half_written_long", "2.50000", 2},
    {"just_above_a_half", "2.500001", 3},
    {"nought_and_a_half", "0.5", 0},
    {"minus_nought_and_a_half", "-0.5", 0},
    {"highest_amount", " 32767", 32767},
    {"lowest_amount", "-32768", -32768},
    {"above_the_range", "32768", 32767},
    {"below_the_range", "-32769", -32768},
    {"half_rounding_out_of_the_range", "32767.5", 32767},
    {"half_rounding_to_the_lowest", "-32768.5", -32768},
    {"many_digits", "123456789012345678901234567890", 32767},
    {"many_digits_negative", "-123456789012345678901234567890", -32768},
};

INSTANTIATE_TEST_SUITE_P(Lines, MoneyText, testing::ValuesIn(moneyCases),
                         RowName);

} // namespace
