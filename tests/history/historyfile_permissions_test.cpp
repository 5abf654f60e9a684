// SPDX-License-Identifier: MIT
// Run without root (unprivilegedmain.cpp), so that permission bits hold.
#include "history/historyfile.h"
#include "tests/support/samplehistory.h"
#include "tests/support/temporaryhome.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// One row of the table below: the modes put on the config folder and on the history file, and the
// reason that both the load and the save must give, or null when both must succeed.
struct PermissionCase {
    const char *name;
    mode_t folderMode;
    mode_t fileMode;
    const char *readProblem; // the reason the load gives; none when it reads the file
};

// GoogleTest prints a parameter through PrintTo; printing only the name keeps the failure output
// short and matches the case name.
void PrintTo(const PermissionCase &c, std::ostream *out) { *out << c.name; }

class FileBehindPermissions : public testing::TestWithParam<PermissionCase> {
protected:
    // The sample history is written before any mode changes, while the file and folder are still
    // writable. The file's mode is set before the folder's, because a folder mode without the
    // search bit, such as 0200, would make the chmod on the file inside it fail.
    void SetUp() override
    {
        ASSERT_TRUE(home.writeHistory(AnnaAndBen));
        ASSERT_EQ(::chmod(QFile::encodeName(home.historyFile()).constData(), GetParam().fileMode), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(home.configHome()).constData(), GetParam().folderMode), 0);
    }

    // Lets the temporary home be looked at, and removed.
    void openUp() const
    {
        ::chmod(QFile::encodeName(home.configHome()).constData(), 0700);
        ::chmod(QFile::encodeName(home.historyFile()).constData(), 0600);
    }

    // Runs even when an assertion ended the test early, so the temporary home can still be cleaned
    // up.
    void TearDown() override { openUp(); }

    TemporaryHome home;
};

// Whatever the modes, a load followed by an insert and a save either writes the new row above the
// sample rows or refuses the save and leaves the sample bytes as they were; rows are never dropped
// by saving over a file that was not read.
TEST_P(FileBehindPermissions, RowsAreNeverLost)
{
    TopFiveTable table;
    const auto problem = LoadTopFive(table);
    InsertResult(table, "UL", 300);
    const auto saveProblem = SaveTopFive(table);
    // Modes are opened before anything is checked, because readHistory and the folder listing
    // below need to read the folder and the file.
    openUp();

    if (GetParam().readProblem == nullptr) {
        EXPECT_EQ(problem, std::nullopt);
        EXPECT_EQ(saveProblem, std::nullopt);
        // UL at 300 goes above Anna at 215 and Ben at 130, and the last two rows are empty names
        // with the amount " 0".
        EXPECT_EQ(home.readHistory(), QByteArray("UL\r\n 300\r\nAnna\r\n 215\r\nBen\r\n 130\r\n\r\n 0\r\n\r\n 0\r\n"));
    } else {
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->file, home.historyFile());
        EXPECT_EQ(problem->reason, QString::fromUtf8(GetParam().readProblem));
        ASSERT_TRUE(saveProblem.has_value());
        EXPECT_EQ(saveProblem->file, home.historyFile());
        EXPECT_EQ(saveProblem->reason, QString::fromUtf8(GetParam().readProblem));
        // KeptUnread: the save left alone a file that the load could not read, instead of writing
        // rows over it.
        EXPECT_EQ(saveProblem->kind, HistoryFileProblem::Kind::KeptUnread);
        EXPECT_EQ(home.readHistory(), AnnaAndBen);
    }
    // Only the history file is left in the folder, so neither a failed nor a successful save
    // leaves another file behind.
    EXPECT_EQ(QDir(home.configHome()).entryList(QDir::Files), QStringList{QStringLiteral("dravik.ini")});
}

// 0311 gives the owner write and search but no read, so the folder cannot be listed yet the file
// opens by its name. 0200 gives write without search, so nothing inside can be opened. A 0200 file
// can be written but not read.
const PermissionCase permissionCases[] = {
    {"folder_that_cannot_be_listed", 0311, 0644, nullptr},
    {"folder_that_can_be_neither_listed_nor_searched", 0200, 0644, "Permission denied"},
    {"write_only_file", 0700, 0200, "Permission denied"},
};

INSTANTIATE_TEST_SUITE_P(Files, FileBehindPermissions, testing::ValuesIn(permissionCases),
                         [](const auto &info) { return std::string(info.param.name); });

// In a folder that can be searched but not listed, a directory at the file's path is taken as no
// file: the load reports nothing and the rows stay empty.
TEST(FolderThatCannotBeListed, HoldingAFolderOfTheFilesNameHoldsNoFile)
{
    TemporaryHome home;
    ASSERT_TRUE(QDir().mkdir(home.historyFile()));
    const QByteArray config = QFile::encodeName(home.configHome());
    ASSERT_EQ(::chmod(config.constData(), 0311), 0);

    TopFiveTable table;
    const auto problem = LoadTopFive(table);
    ::chmod(config.constData(), 0700);

    EXPECT_EQ(problem, std::nullopt);
    EXPECT_EQ(table.TopNames[1], "");
}

// The history file is a link into a folder of mode 0600, which has no search bit, so following the
// link fails with "Permission denied". The record must report that reason, leave the target's
// bytes as they were and keep the link in place.
TEST(LinkThroughAFolderThatCannotBeSearched, IsReportedAndNeverReplaced)
{
    TemporaryHome home;
    const QString locked = home.root() + QStringLiteral("/locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    QFile target(locked + QStringLiteral("/dravik.ini"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write(AnnaAndBen);
    target.close();
    ASSERT_TRUE(QFile::link(target.fileName(), home.historyFile()));
    const QByteArray lockedName = QFile::encodeName(locked);
    ASSERT_EQ(::chmod(lockedName.constData(), 0600), 0);

    TopFiveTable table;
    const auto problem = LoadTopFive(table);
    const auto recordProblem = recordResult(table, "UL", 300);
    ::chmod(lockedName.constData(), 0700);

    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->file, home.historyFile());
    EXPECT_EQ(problem->reason, QStringLiteral("Permission denied"));
    ASSERT_TRUE(recordProblem.has_value());
    EXPECT_EQ(recordProblem->kind, HistoryFileProblem::Kind::KeptUnread);
    EXPECT_EQ(recordProblem->reason, problem->reason);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), AnnaAndBen);
    EXPECT_EQ(QFileInfo(home.historyFile()).symLinkTarget(), target.fileName());
}

} // namespace
