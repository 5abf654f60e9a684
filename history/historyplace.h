// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <system_error>

// The history file's name, compared letter for letter, case included, with
// the names that a folder's listing returns.
inline constexpr char HistoryFileName[] = "dravik.ini";

// Where the history file may live: three folders probed in this order, and
// one taken without a probe when none of them exists. An empty candidate is
// one this system does not have and never counts.
struct HistoryPlaces {
    std::array<std::string, 3> probed;
    std::string fallback;
};

// This platform's places. On Linux: $XDG_CONFIG_HOME when it is an absolute
// path, $HOME/.config and $HOME; else the folder the game was started in.
HistoryPlaces historyPlaces();

// The first probed place that exists, as a folder or as a plain file (like a
// listing of its name would find it), else the fallback; as HistoryDir, which
// ends with '/'.
std::string chooseHistoryDir(const HistoryPlaces &places);

// Whether the folder holds a plain file named exactly HistoryFileName. Its
// listing decides whether the name is there: only the name as the file system
// stores it counts, so "DRAVIK.INI" does not, even where the file system
// ignores letter case. A folder that cannot be listed (no read permission, no
// file handles left, an I/O error) may still hold the file, so then the exact
// name is looked up directly. What the entry is, following links, decides the
// rest. Whenever it cannot be told (the listing and the look-up both fail, a
// loop of links, a link through a folder that cannot be searched), `error`
// holds the system's reason and the answer is false. A missing folder, one
// that is a plain file, and a link to nothing hold no file and are no error.
bool historyFilePresent(const std::string &historyDir, std::error_code &error);
