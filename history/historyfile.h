// SPDX-License-Identifier: MIT
#pragma once

#include "history/toptable.h"

#include <QString>

#include <optional>

// A history file that could not be read or saved: the file, and the system's
// reason, for the player.
struct HistoryFileProblem {
    QString file;
    QString reason;
    // A save that left the file as it was, as the load before it could not
    // read it; the reason is the load's.
    bool keptUnread = false;
};

// The file's full name in the table's HistoryDir.
QString historyFilePath(const TopFiveTable &table);

// Chooses HistoryDir afresh, reads the rows from the file when it is there,
// and derives every amount from its money text. Only the first ten lines are
// read, so a large file costs no more than a small one. When the file is
// absent the rows stay as they were and no file is made; when it is there but
// cannot be read, or it cannot be told whether it is there, the rows stay as
// they were, the table remembers it, and the problem is returned.
std::optional<HistoryFileProblem> LoadTopFive(TopFiveTable &table);

// Writes the whole file into the HistoryDir of the last load. The old file is
// replaced only once the new one is complete on disk, so a crash or a full
// disk in the middle leaves it whole. A file that the last load could not read
// is never replaced: the save then returns the load's problem.
std::optional<HistoryFileProblem> SaveTopFive(const TopFiveTable &table);
