// SPDX-License-Identifier: MIT
#include "history/historytext.h"
#include "history/moneytext.h"
#include "rules/rules.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

// A line limit that inputs of the fuzzer's size reach.
constexpr std::size_t ShortLine = 8;

void check(bool holds)
{
    if (!holds)
        std::abort();
}

TopFiveTable tableOf(std::string_view bytes)
{
    TopFiveTable table;
    readHistoryText(bytes, table);
    deriveTopScores(table);
    return table;
}

// Line 1 to 10 of the file that the table was read from.
const std::string &lineOf(const TopFiveTable &table, int line)
{
    const int row = (line + 1) / 2;
    return line % 2 == 1 ? table.TopNames[row] : table.TopScoreText[row];
}

// The table as the game reads it back after saving it.
TopFiveTable reloaded(const TopFiveTable &table)
{
    TopFiveTable again = tableOf(historyText(table));
    again.HistoryDir = table.HistoryDir;
    return again;
}

} // namespace

// The input is read as a money line and as a whole history file; every table
// read must save and read back unchanged, and so must the table after the
// input itself is recorded as a name. Reading a file stops once the bytes read
// hold its ten lines: one byte more must then read the same. A line longer
// than the limit is the first such line of the ten.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);

    const std::int16_t money = moneyFromText(bytes);
    check(moneyFromText(signedNumberText(money)) == money);

    TopFiveTable table = tableOf(bytes);
    check(reloaded(table) == table);

    if (!bytes.empty() && scanTenLines(bytes.substr(0, size - 1), LongestLine).complete)
        check(tableOf(bytes.substr(0, size - 1)) == table);

    // The scan stops at the first of the ten lines that is too long, and
    // finds one whenever there is one.
    const TenLinesScan scan = scanTenLines(bytes, ShortLine);
    const int lastShort = scan.overlongLine != 0 ? scan.overlongLine - 1 : 10;
    for (int line = 1; line <= lastShort; ++line)
        check(lineOf(table, line).size() <= ShortLine);
    if (scan.overlongLine != 0)
        check(lineOf(table, scan.overlongLine).size() > ShortLine);

    if (table.TopScores[5] < std::numeric_limits<std::int16_t>::max()) {
        InsertResult(table, bytes, static_cast<std::int16_t>(table.TopScores[5] + 1));
        check(reloaded(table) == table);
    }
    return 0;
}
