// SPDX-License-Identifier: MIT
#include "history/toptable.h"

#include "history/moneytext.h"
#include "rules/rules.h"

namespace {

// CR LF, CR alone and LF alone each count as one line break.
std::string oneLineName(std::string_view name)
{
    std::string line;
    line.reserve(name.size());
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (name[at] == '\r' && at + 1 < name.size() && name[at + 1] == '\n')
            ++at;
        line += name[at] == '\r' || name[at] == '\n' ? ' ' : name[at];
    }
    return line;
}

} // namespace

void deriveTopScores(TopFiveTable &table)
{
    for (int row = 1; row <= TopRowCount; ++row)
        table.TopScores[row] = moneyFromText(table.TopScoreText[row]);
}

void InsertResult(TopFiveTable &table, std::string_view name, std::int16_t money)
{
    int rank = 1;
    while (rank <= TopRowCount && money <= table.TopScores[rank])
        ++rank;

    // The window offers a record only when the money beats row 5, so a rank
    // is always found there.
    if (rank <= TopRowCount) {
        for (int row = TopRowCount - 1; row >= rank; --row) {
            table.TopNames[row + 1] = table.TopNames[row];
            table.TopScores[row + 1] = table.TopScores[row];
        }
        table.TopNames[rank] = oneLineName(name);
        table.TopScores[rank] = money;
    }

    for (int row = 1; row <= TopRowCount; ++row)
        table.TopScoreText[row] = signedNumberText(table.TopScores[row]);
}
