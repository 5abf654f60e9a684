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
    {"text_kept_as_it_stands", "  \"Anna, B\" \r\n215 \r\nx\ry\r\n-4\r\r\n",
     {"  \"Anna, B\" ", "215 ", "x\ry", "-4\r", "", "", "", "", "", ""}},
    {"bytes_that_are_not_utf8", "\xff\xfe\x80name\r\n 1\r\n",
     {"\xff\xfe\x80name", " 1", "", "", "", "", "", "", "", ""}},
};

INSTANTIATE_TEST_SUITE_P(Files, ReadingAFile, testing::ValuesIn(readCases),
                         RowName);

TEST(HistoryText, WritesEveryLineAsHeldWithCrLf)
{
    TopFiveTable table;
    readHistoryText("Zoë\n215\n", table);
    EXPECT_EQ(historyText(table), "Zoë\r\n215\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

} // namespace
