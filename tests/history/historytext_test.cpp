// SPDX-License-Identifier: MIT
#include "history/historytext.h"
#include "tests/support/rowname.h"
#include "tests/support/samplehistory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Lines = std::vector<std::string>;

const std::string annaAndBen = AnnaAndBen.toStdString();

Lines readLines(const TopFiveTable &table)
{
    Lines lines;
    for (int row = 1; row <= TopRowCount; ++row) {
        lines.push_back(table.TopNames[row]);
        lines.push_back(table.TopScoreText[row]);
    }
    return lines;
}

TEST(HistoryText, ReadsAndWritesTheGamesOwnFileByteForByte)
{
    ASSERT_EQ(annaAndBen.size(), 41u);
    TopFiveTable table;
    readHistoryText(annaAndBen, table);

    EXPECT_EQ(readLines(table), (Lines{"Anna", " 215", "Ben", " 130", "", " 0", "", " 0", "", " 0"}));
    EXPECT_EQ(historyText(table), annaAndBen);
}

struct ReadCase {
    const char *name;
    std::string bytes;
    Lines lines;
};

void PrintTo(const ReadCase &c, std::ostream *out) { *out << c.name; }

class ReadingAFile : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadingAFile, GivesTheTenLines)
{
    TopFiveTable table;
    table.TopNames[5] = "left from before";
    readHistoryText(GetParam().bytes, table);
    EXPECT_EQ(readLines(table), GetParam().lines);
}

const ReadCase readCases[] = {
    {"more_than_ten_lines", annaAndBen + "Extra\r\n 999\r\n",
     {"Anna", " 215", "Ben", " 130", "", " 0", "", " 0", "", " 0"}},
    {"short_file", "Anna\r\n 215\r\nBen\r\n", {"Anna", " 215", "Ben", "", "", "", "", "", "", ""}},
    {"empty_file", "", {"", "", "", "", "", "", "", "", "", ""}},
    {"lf_line_ends", "Anna\n 215\nBen\n 130\n\n 0\n\n 0\n\n 0\n",
     {"Anna", " 215", "Ben", " 130", "", " 0", "", " 0", "", " 0"}},
    {"last_line_without_end", "a\r\n1\r\nb\r\n2\r\nc\r\n3\r\nd\r\n4\r\ne\r\n5",
     {"a", "1", "b", "2", "c", "3", "d", "4", "e", "5"}},
    {"last_line_cut_after_its_cr", "a\r\n1\r", {"a", "1", "", "", "", "", "", "", "", ""}},
    {"cr_line_ends", "Anna\r 215\rBen\r 130\r\r 0\r\r 0\r\r 0\r",
     {"Anna", " 215", "Ben", " 130", "", " 0", "", " 0", "", " 0"}},
    {"mixed_line_ends", "a\r\n1\nb\r2\r\r\n3\n\n\r4\r\n", {"a", "1", "b", "2", "", "3", "", "", "4", ""}},
    {"text_kept_as_it_stands", "  \"Anna, B\" \r\n215 \r\n\t-4\x7f\r\n",
     {"  \"Anna, B\" ", "215 ", "\t-4\x7f", "", "", "", "", "", "", ""}},
    {"bytes_that_are_not_utf8", "\xff\xfe\x80name\r\n 1\r\n",
     {"\xff\xfe\x80name", " 1", "", "", "", "", "", "", "", ""}},
};

// Reading a file stops once the bytes read hold ten lines: from there on,
// more bytes must not change the lines.
TEST_P(ReadingAFile, StopsOnlyWhereMoreBytesChangeNothing)
{
    const std::string_view bytes = GetParam().bytes;
    for (std::size_t size = 0; size <= bytes.size(); ++size) {
        const std::string_view start = bytes.substr(0, size);
        if (holdsTenLines(start)) {
            TopFiveTable table;
            readHistoryText(start, table);
            EXPECT_EQ(readLines(table), GetParam().lines) << "reading stopped after " << size << " bytes";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ReadingAFile, testing::ValuesIn(readCases),
                         RowName);

struct HoldsCase {
    const char *name;
    std::string bytes;
    bool holds;
};

void PrintTo(const HoldsCase &c, std::ostream *out) { *out << c.name; }

class FirstBytes : public testing::TestWithParam<HoldsCase> {};

TEST_P(FirstBytes, HoldTenLinesOnlyWithTheTenthLineEnd)
{
    EXPECT_EQ(holdsTenLines(GetParam().bytes), GetParam().holds);
}

const HoldsCase holdsCases[] = {
    {"the_games_own_file", annaAndBen, true},
    {"tenth_line_without_its_end", annaAndBen.substr(0, annaAndBen.size() - 2), false},
    {"tenth_line_ended_by_its_cr", annaAndBen.substr(0, annaAndBen.size() - 1), true},
    {"nine_cr_lf_count_as_nine", "a\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", false},
    {"cr_of_the_ninth_end_without_its_lf", "a\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r", false},
    {"ten_lone_crs", "\r\r\r\r\r\r\r\r\r\r", true},
    {"lf_then_cr_counts_as_two", "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\n\r", true},
    {"empty", "", false},
};

INSTANTIATE_TEST_SUITE_P(Files, FirstBytes, testing::ValuesIn(holdsCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(HistoryText, WritesEveryLineAsHeldWithCrLf)
{
    TopFiveTable table;
    readHistoryText("Zoë\n215\n", table);
    EXPECT_EQ(historyText(table), "Zoë\r\n215\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

} // namespace
