// SPDX-License-Identifier: MIT
#include "history/historytext.h"
#include "tests/support/rowname.h"
#include "tests/support/samplehistory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The sample history as bytes, shared by the read, scan and write cases; the first test pins it at
// 41 bytes, so cases that cut one or two bytes off its end cut into its last line end.
const std::string annaAndBen = AnnaAndBen.toStdString();

// Flattens rows 1 to TopRowCount into name then score text, the order of lines in the file, so
// each case's ten expected lines compare directly with what was read.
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

    // The sample fills two rows; the other three hold an empty name and the score text " 0", and
    // writing them back must give the same 41 bytes.
    EXPECT_EQ(readLines(table), (Lines{"Anna", " 215", "Ben", " 130", "", " 0", "", " 0", "", " 0"}));
    EXPECT_EQ(historyText(table), annaAndBen);
}

// One file to read: its bytes and the ten lines, in readLines order, that reading must leave in
// the table.
struct ReadCase {
    const char *name;
    std::string bytes;
    Lines lines;
};

// Prints only the case name, so a failure names the case instead of dumping raw bytes.
void PrintTo(const ReadCase &c, std::ostream *out) { *out << c.name; }

class ReadingAFile : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadingAFile, GivesTheTenLines)
{
    TopFiveTable table;
    // A stale ninth line, which every case expects to be empty or replaced, so reading must
    // overwrite lines the file does not hold rather than keep them.
    table.TopNames[5] = "left from before";
    readHistoryText(GetParam().bytes, table);
    EXPECT_EQ(readLines(table), GetParam().lines);
}

// A line ends at CR LF, a lone LF or a lone CR, and LF then CR makes two ends; in mixed_line_ends
// "2\r\r\n3" gives "2", "" and "3". Lines past the tenth are dropped, missing ones read as empty,
// and every byte, blanks and non-UTF-8 included, is kept as it stands.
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
        // Only prefixes that the scan, under the real LongestLine limit, calls complete are read;
        // a case that never reaches ten line ends, such as short_file, never enters this branch.
        if (scanTenLines(start, LongestLine).complete) {
            TopFiveTable table;
            readHistoryText(start, table);
            EXPECT_EQ(readLines(table), GetParam().lines) << "reading stopped after " << size << " bytes";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ReadingAFile, testing::ValuesIn(readCases),
                         RowName);

// The first bytes of a file against a limit of four bytes a line.
constexpr std::size_t FourBytes = 4;

// complete says the bytes hold ten ended lines; overlongLine is 0 when no line is too long, else
// the number, counted from 1, of the first line over the limit.
struct ScanCase {
    const char *name;
    std::string bytes;
    bool complete;
    int overlongLine;
};

void PrintTo(const ScanCase &c, std::ostream *out) { *out << c.name; }

class FirstBytes : public testing::TestWithParam<ScanCase> {};

TEST_P(FirstBytes, HoldTenLinesOnlyWithTheTenthLineEndAndNoLineTooLong)
{
    // Four bytes a line just fits the sample's longest lines, "Anna" and " 215", so the sample
    // itself scans with no overlong line.
    const TenLinesScan scan = scanTenLines(GetParam().bytes, FourBytes);
    EXPECT_EQ(scan.complete, GetParam().complete);
    EXPECT_EQ(scan.overlongLine, GetParam().overlongLine);
}

// Cutting the last two bytes leaves the tenth line unended, while cutting one leaves its CR, which
// already ends it; a CR whose LF has not come yet counts as one end. "Annab" is flagged at its
// fifth byte before any line end, and a long line after the tenth is never looked at.
const ScanCase scanCases[] = {
    {"the_games_own_file", annaAndBen, true, 0},
    {"tenth_line_without_its_end", annaAndBen.substr(0, annaAndBen.size() - 2), false, 0},
    {"tenth_line_ended_by_its_cr", annaAndBen.substr(0, annaAndBen.size() - 1), true, 0},
    {"nine_cr_lf_count_as_nine", "a\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", false, 0},
    {"cr_of_the_ninth_end_without_its_lf", "a\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r", false, 0},
    {"ten_lone_crs", "\r\r\r\r\r\r\r\r\r\r", true, 0},
    {"lf_then_cr_counts_as_two", "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\n\r", true, 0},
    {"empty", "", false, 0},
    {"first_line_one_byte_too_long_before_its_end", "Annab", false, 1},
    {"third_line_too_long", "a\r\n1\r\nBenjamin\r\n", false, 3},
    {"tenth_line_too_long", "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n 12345", false, 10},
    {"long_line_past_the_tenth_is_not_read", annaAndBen + "Benjamin\r\n", true, 0},
};

INSTANTIATE_TEST_SUITE_P(Files, FirstBytes, testing::ValuesIn(scanCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Lines ended by LF come back ended by CR LF, the eight missing lines as bare CR LF, and "215" is
// written without a leading blank, so writing does not reformat what the table holds.
TEST(HistoryText, WritesEveryLineAsHeldWithCrLf)
{
    TopFiveTable table;
    readHistoryText("Zoë\n215\n", table);
    EXPECT_EQ(historyText(table), "Zoë\r\n215\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

} // namespace
