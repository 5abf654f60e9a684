// SPDX-License-Identifier: MIT
#include "history/historyplace.h"
#include "tests/support/temporaryhome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A temporary folder and home of its own for each test, and the working
// folder put back afterwards.
class HistoryPlaceTest : public testing::Test {
protected:
    // Some tests change the working folder, so it is put back for the tests that follow.
    void TearDown() override { fs::current_path(startFolder); }

    std::string folder(const std::string &name) const
    {
        fs::create_directories(root() / name);
        return (root() / name).string();
    }

    std::string plainFile(const std::string &name) const
    {
        std::ofstream(root() / name) << "x";
        return (root() / name).string();
    }

    // Gives a path under the root without creating anything there.
    std::string missing(const std::string &name) const { return (root() / name).string(); }

private:
    // The TemporaryHome root, as bytes in the local file name encoding.
    fs::path root() const { return fs::path(QFile::encodeName(home.root()).toStdString()); }

    TemporaryHome home;
    // Taken when the fixture is built, before any test body changes the working folder.
    const fs::path startFolder = fs::current_path();
};

// The first of the three probed places that exists wins, with "/" appended, and empty probes are
// skipped.
TEST_F(HistoryPlaceTest, TakesTheFirstProbedPlaceThatExists)
{
    const std::string first = folder("first");
    const std::string second = folder("second");
    const std::string third = folder("third");
    const std::string fallback = folder("fallback");

    EXPECT_EQ(chooseHistoryDir({{first, second, third}, fallback}), first + "/");
    EXPECT_EQ(chooseHistoryDir({{missing("gone"), second, third}, fallback}), second + "/");
    EXPECT_EQ(chooseHistoryDir({{missing("gone"), missing("gone too"), third}, fallback}), third + "/");
    EXPECT_EQ(chooseHistoryDir({{"", "", third}, fallback}), third + "/");
}

// When no probe exists, the fallback is returned even though it does not exist either.
TEST_F(HistoryPlaceTest, FallsBackWithoutAProbeWhenNoneExists)
{
    EXPECT_EQ(chooseHistoryDir({{missing("a"), "", missing("c")}, missing("never made")}),
              missing("never made") + "/");
}

// Only existence decides: a plain file in the first probe beats a real folder in the second.
TEST_F(HistoryPlaceTest, APlainFileCountsAsAPlace)
{
    const std::string file = plainFile("config");
    EXPECT_EQ(chooseHistoryDir({{file, folder("second"), ""}, folder("fallback")}), file + "/");
}

// A "/" already at the end is not doubled, so "/" stays "/".
TEST_F(HistoryPlaceTest, FolderThatAlreadyEndsWithASlashKeepsOne)
{
    EXPECT_EQ(chooseHistoryDir({{"/", "", ""}, "."}), "/");
}

// The probes are XDG_CONFIG_HOME, HOME plus "/.config", and HOME, and the fallback is the working
// folder.
TEST_F(HistoryPlaceTest, LinuxPlacesComeFromTheEnvironment)
{
    qputenv("XDG_CONFIG_HOME", "/somewhere/config");
    qputenv("HOME", "/home/anna");
    fs::current_path(folder("start"));

    const HistoryPlaces places = historyPlaces();

    EXPECT_EQ(places.probed, (std::array<std::string, 3>{"/somewhere/config", "/home/anna/.config", "/home/anna"}));
    EXPECT_EQ(places.fallback, fs::current_path().string());
}

// A relative XDG_CONFIG_HOME or a missing variable leaves that probe empty. HOME as "/" gives
// "/.config" and "/", not "//.config".
TEST_F(HistoryPlaceTest, RelativeOrMissingVariablesGiveNoCandidate)
{
    qputenv("XDG_CONFIG_HOME", "relative/config");
    qunsetenv("HOME");
    EXPECT_EQ(historyPlaces().probed, (std::array<std::string, 3>{"", "", ""}));

    qunsetenv("XDG_CONFIG_HOME");
    qputenv("HOME", "/");
    EXPECT_EQ(historyPlaces().probed, (std::array<std::string, 3>{"", "/.config", "/"}));
}

// What historyFilePresent tells of a folder: "present", "absent", or the
// error it gave.
std::string presence(const std::string &dir)
{
    // The error starts set, so a result of "present" or "absent" also shows that
    // historyFilePresent cleared it.
    std::error_code error = std::make_error_code(std::errc::io_error);
    const bool present = historyFilePresent(dir, error);
    if (error)
        return error.message();
    return present ? "present" : "absent";
}

// A different letter case, an added suffix, or a directory with the exact name does not count.
// Only a plain file with the exact name does.
TEST_F(HistoryPlaceTest, OnlyTheExactNameOfAPlainFileIsListed)
{
    const std::string dir = folder("dir") + "/";
    EXPECT_EQ(presence(dir), "absent");

    std::ofstream(dir + "DRAVIK.INI") << "x";
    std::ofstream(dir + "dravik.ini.bak") << "x";
    EXPECT_EQ(presence(dir), "absent");

    fs::create_directory(dir + "dravik.ini");
    EXPECT_EQ(presence(dir), "absent");

    fs::remove(dir + "dravik.ini");
    std::ofstream(dir + "dravik.ini") << "x";
    EXPECT_EQ(presence(dir), "present");
}

// What a link named like the file tells, by what it leads to.
struct LinkCase {
    const char *name;
    const char *target; // within the folder
    const char *presence;
};

void PrintTo(const LinkCase &c, std::ostream *out) { *out << c.name; }

class LinkNamedLikeTheFile : public HistoryPlaceTest, public testing::WithParamInterface<LinkCase> {};

// The folder holds a plain file, a subfolder and a link to itself. The link named like the history
// file points at the case's target.
TEST_P(LinkNamedLikeTheFile, TellsWhatItLeadsTo)
{
    const std::string dir = folder("dir") + "/";
    std::ofstream(dir + "plain") << "x";
    fs::create_directory(dir + "sub");
    fs::create_symlink(dir + "loop", dir + "loop");
    fs::create_symlink(dir + GetParam().target, dir + "dravik.ini");

    EXPECT_EQ(presence(dir), GetParam().presence);
}

// Only a link that leads to a plain file counts. A link into a loop is the one case reported as an
// error.
const LinkCase linkCases[] = {
    {"to_a_plain_file", "plain", "present"},
    {"to_a_folder", "sub", "absent"},
    {"to_nothing", "gone", "absent"},
    {"through_a_plain_file", "plain/more", "absent"},
    {"to_a_link_to_itself", "loop", "Too many levels of symbolic links"},
};

INSTANTIATE_TEST_SUITE_P(Links, LinkNamedLikeTheFile, testing::ValuesIn(linkCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A missing folder, or a plain file used as a folder, holds no file, and neither gives an error.
TEST_F(HistoryPlaceTest, AMissingFolderOrAPlainFileHoldsNoFileAndIsNoError)
{
    EXPECT_EQ(presence(missing("gone") + "/"), "absent");
    EXPECT_EQ(presence(plainFile("plain") + "/"), "absent");
}

} // namespace
