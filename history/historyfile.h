// SPDX-License-Identifier: MIT
#pragma once

#include "history/toptable.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

// A history file that could not be read or saved, or a result it did not take:
// the file, and the system's reason, for the player.
struct HistoryFileProblem {
    enum class Kind {
        // There, but it could not be read, or it cannot be told whether it is.
        NotRead,
        // It could not be written; the old file is whole.
        NotSaved,
        // A record left it as it was, since it could not be read; the reason
        // is the read's.
        KeptUnread,
        // Another copy of the game kept it locked for longer than a record waits.
        InUse,
        // As it is now, its five rows all hold at least the money recorded.
        Outranked,
    };

    Kind kind;
    QString file;
    QString reason;
};

// The file's full name in the table's HistoryDir.
QString historyFilePath(const TopFiveTable &table);

// Chooses HistoryDir afresh, reads the rows from the file when it is there,
// and derives every amount from its money text. Only the first ten lines are
// read, and none longer than LongestLine, so reading any file costs no more
// than a small one. When the file is absent the rows stay as they were and no
// file is made; when it is there but cannot be read, or it cannot be told
// whether it is there, the rows stay as they were, the table remembers it, and
// the problem is returned.
std::optional<HistoryFileProblem> LoadTopFive(TopFiveTable &table);

// Writes the whole file into the HistoryDir of the last load. The old file is
// replaced only once the new one is complete on disk, so a crash or a full
// disk in the middle leaves it whole. A file that the last load could not read
// is never replaced: the save then returns the load's problem. Another copy of
// the game may be saving at the same moment; recordResult takes turns with it.
std::optional<HistoryFileProblem> SaveTopFive(const TopFiveTable &table);

// Records a result into the file as it is now, so that a result another copy
// of the game recorded since this table was loaded is kept. Under a lock
// beside the file, which the copies take in turn (and which a copy that died
// holding it gives up), the file in the table's HistoryDir is read again into
// the table (no file: empty rows), the result is inserted by rank, and the
// file is saved. A file that cannot be read then is left as it is: the result
// goes into the rows the table held, and the read's problem is returned, as
// when no lock can be made there. When another copy holds the lock for too
// long, nothing is read, changed or written.
std::optional<HistoryFileProblem> recordResult(TopFiveTable &table, std::string_view name, std::int16_t money);
