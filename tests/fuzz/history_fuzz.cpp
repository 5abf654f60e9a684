// SPDX-License-Identifier: MIT
#include "history/historytext.h"
#include "history/moneytext.h"
#include "rules/rules.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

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
// hold its ten lines: one byte more must then read the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);

    const std::int16_t money = moneyFromText(bytes);
    check(moneyFromText(signedNumberText(money)) == money);

    TopFiveTable table = tableOf(bytes);
    check(reloaded(table) == table);

    if (!bytes.empty() && holdsTenLines(bytes.substr(0, size - 1)))
        check(tableOf(bytes.substr(0, size - 1)) == table);

    if (table.TopScores[5] < std::numeric_limits<std::int16_t>::max()) {
        InsertResult(table, bytes, static_cast<std::int16_t>(table.TopScores[5] + 1));
        check(reloaded(table) == table);
    }
    return 0;
}
