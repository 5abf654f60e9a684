// SPDX-License-Identifier: MIT
#include "history/toptable.h"
#include "tests/support/rowname.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Names = std::vector<std::string>;
using Texts = std::vector<std::string>;

// Fills rows 1 to 5 from five names and five score texts, then derives the numeric scores, so
// expected and actual tables meet after the same derivation; at() throws if fewer than five are
// given.
TopFiveTable tableOf(const Names &names, const Texts &texts)
{
    TopFiveTable table;
    for (int row = 1; row <= TopRowCount; ++row) {
        table.TopNames[row] = names.at(static_cast<std::size_t>(row - 1));
        table.TopScoreText[row] = texts.at(static_cast<std::size_t>(row - 1));
    }
    deriveTopScores(table);
    return table;
}

struct InsertCase {
    const char *name;
    Names namesBefore;
    Texts textsBefore;
    std::int16_t money;
    Names namesAfter;
    Texts textsAfter;
};

void PrintTo(const InsertCase &c, std::ostream *out) { *out << c.name; }

class Insertion : public testing::TestWithParam<InsertCase> {};

TEST_P(Insertion, PutsTheResultAtItsRankAndRewritesEveryMoneyText)
{
    const InsertCase &c = GetParam();
    TopFiveTable table = tableOf(c.namesBefore, c.textsBefore);

    // Every case inserts the name "New"; the whole table, derived scores included, is then
    // compared.
    InsertResult(table, "New", c.money);

    EXPECT_EQ(table, tableOf(c.namesAfter, c.textsAfter));
}

// The new row goes above the first row, from the top, whose amount is lower, so ties go below and
// rows are not sorted first: in rows_out_of_order 50 beats row 1's 10 though row 2 holds 200. Row
// 5 falls off, and every text is rewritten from its read amount, "abc" and "" as " 0", "2.5" as "
// 2", with a leading blank only for amounts not below 0.
const InsertCase insertCases[] = {
    {"tie_goes_below", {"A", "B", "C", "D", "E"}, {" 300", " 200", " 200", " 0", " 0"}, 200,
     {"A", "B", "C", "New", "D"}, {" 300", " 200", " 200", " 200", " 0"}},
    {"above_row_1", {"A", "B", "C", "D", "E"}, {" 50", " 40", " 30", " 20", " 10"}, 51,
     {"New", "A", "B", "C", "D"}, {" 51", " 50", " 40", " 30", " 20"}},
    {"only_row_5", {"A", "B", "C", "D", "E"}, {" 50", " 40", " 30", " 20", " 10"}, 11,
     {"A", "B", "C", "D", "New"}, {" 50", " 40", " 30", " 20", " 11"}},
    {"rows_out_of_order", {"A", "B", "", "", ""}, {" 10", " 200", " 0", " 0", " 0"}, 50,
     {"New", "A", "B", "", ""}, {" 50", " 10", " 200", " 0", " 0"}},
    {"empty_table", {"", "", "", "", ""}, {"", "", "", "", ""}, 100,
     {"New", "", "", "", ""}, {" 100", " 0", " 0", " 0", " 0"}},
    {"negative_result", {"A", "B", "C", "D", "E"}, {" 5", " 0", "-1", "-9", "-20"}, -5,
     {"A", "B", "C", "New", "D"}, {" 5", " 0", "-1", "-5", "-9"}},
    {"other_forms_rewritten", {"A", "B", "C", "D", "E"}, {"215", "abc", "", "2.5", " 3.5"}, 300,
     {"New", "A", "B", "C", "D"}, {" 300", " 215", " 0", " 0", " 2"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, Insertion, testing::ValuesIn(insertCases),
                         RowName);

// A typed name and the name the table must keep for it.
struct NameCase {
    const char *name;
    std::string typed;
    std::string recorded;
};

void PrintTo(const NameCase &c, std::ostream *out) { *out << c.name; }

class RecordedName : public testing::TestWithParam<NameCase> {};

TEST_P(RecordedName, StaysOneLine)
{
    TopFiveTable table;
    // Money 1 puts the name in row 1 of a fresh table, where the test reads it back.
    InsertResult(table, GetParam().typed, 1);
    EXPECT_EQ(table.TopNames[1], GetParam().recorded);
}

// Each line break becomes one blank, a CR LF pair counting as one break; blanks, quotes, commas
// and UTF-8 stay as typed.
const NameCase nameCases[] = {
    {"blanks_commas_and_quotes_kept", "  \"Anna, B\"  ", "  \"Anna, B\"  "},
    {"one_blank", " ", " "},
    {"utf8_kept", "Zoë 東京", "Zoë 東京"},
    {"cr_lf_is_one_blank", "Anna\r\nBen", "Anna Ben"},
    {"lf_and_cr_alone", "a\nb\rc", "a b c"},
    {"breaks_at_both_ends", "\nAnna\r", " Anna "},
};

INSTANTIATE_TEST_SUITE_P(Names, RecordedName, testing::ValuesIn(nameCases),
                         RowName);

} // namespace
