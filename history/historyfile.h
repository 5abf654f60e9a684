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
};

// The file's full name in the table's HistoryDir.
QString historyFilePath(const TopFiveTable &table);

// Chooses HistoryDir afresh, reads the rows from the file when the folder
// lists it, and derives every amount from its money text. Only the first ten
// lines are read, so a large file costs no more than a small one. When the
// file is absent the rows stay as they were and no file is made; when it is
// there but cannot be read, the rows stay as they were and the problem is
// returned.
std::optional<HistoryFileProblem> LoadTopFive(TopFiveTable &table);

// Writes the whole file into the HistoryDir of the last load. The old file is
// replaced only once the new one is complete on disk, so a crash or a full
// disk in the middle leaves it whole.
std::optional<HistoryFileProblem> SaveTopFive(const TopFiveTable &table);
