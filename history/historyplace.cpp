// SPDX-License-Identifier: MIT
#include "history/historyplace.h"

#include <cstdlib>
#include <filesystem>

namespace {

std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// Any failure of status, a missing path included, gives false; a link counts by what it points to.
bool existsAsFolderOrFile(const std::string &path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return std::filesystem::is_directory(status) || std::filesystem::is_regular_file(status);
}

// Adds a slash only when none ends it, so "/home/a" and "/home/a/" both give "/home/a/".
std::string asFolder(std::string path)
{
    if (!path.ends_with('/'))
        path += '/';
    return path;
}

} // namespace

HistoryPlaces historyPlaces()
{
    HistoryPlaces places;
    // A relative XDG_CONFIG_HOME is invalid by the desktop's own rules and is
    // ignored, as other programs ignore it.
    const std::string configHome = environment("XDG_CONFIG_HOME");
    if (configHome.starts_with('/'))
        places.probed[0] = configHome;
    const std::string home = environment("HOME");
    if (!home.empty()) {
        // Through asFolder, a HOME of "/" gives "/.config" rather than "//.config".
        places.probed[1] = asFolder(home) + ".config";
        places.probed[2] = home;
    }
    std::error_code error;
    const std::filesystem::path startFolder = std::filesystem::current_path(error);
    // When the current folder cannot be found, "." still gives a usable fallback.
    places.fallback = error ? std::string(".") : startFolder.string();
    return places;
}

std::string chooseHistoryDir(const HistoryPlaces &places)
{
    // Tried in array order: XDG_CONFIG_HOME, then $HOME/.config, then $HOME.
    for (const std::string &candidate : places.probed) {
        if (!candidate.empty() && existsAsFolderOrFile(candidate))
            return asFolder(candidate);
    }
    return asFolder(places.fallback);
}

bool historyFilePresent(const std::string &historyDir, std::error_code &error)
{
    bool listed = false;
    // A listing that fails partway sets the error, which ends the loop and leads to the direct
    // look-up.
    for (std::filesystem::directory_iterator entry(historyDir, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename() == HistoryFileName) {
            listed = true;
            break;
        }
    }
    if (!error && !listed)
        return false;
    // Listed, or the folder could not be listed: the entry itself tells what
    // it is, following any links.
    const auto status = std::filesystem::status(historyDir + HistoryFileName, error);
    // A file found absent by the direct look-up is no error, so the error is cleared.
    if (status.type() == std::filesystem::file_type::not_found)
        error.clear();
    return !error && std::filesystem::is_regular_file(status);
}
