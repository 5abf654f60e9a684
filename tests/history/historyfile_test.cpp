// SPDX-License-Identifier: MIT
#include "history/historyfile.h"
#include "history/historytext.h"
#include "tests/support/samplehistory.h"
#include "tests/support/temporaryhome.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

TopFiveTable tableOf(std::string_view bytes)
{
    TopFiveTable table;
    readHistoryText(bytes, table);
    deriveTopScores(table);
    return table;
}

// Holds the size of any file this process writes, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit saved{};
};

class HistoryFileTest : public testing::Test {
protected:
    TemporaryHome home;
};

TEST_F(HistoryFileTest, NoFileLeavesTheRowsAndMakesNone)
{
    TopFiveTable table;
    EXPECT_EQ(LoadTopFive(table), std::nullopt);

    TopFiveTable expected;
    expected.HistoryDir = QFile::encodeName(home.configHome()).toStdString() + "/";
    EXPECT_EQ(table, expected);
    EXPECT_FALSE(QFile::exists(home.historyFile()));

    table.TopNames[1] = "Anna";
    table.TopScoreText[1] = " 215";
    EXPECT_EQ(LoadTopFive(table), std::nullopt);
    EXPECT_EQ(table.TopNames[1], "Anna");
    EXPECT_EQ(table.TopScores[1], 215);
}

TEST_F(HistoryFileTest, ReadsTheRowsAndTheirAmounts)
{
    ASSERT_TRUE(home.writeHistory("Anna\r\n215\r\nBen\r\nabc\r\n"));
    TopFiveTable table;
    table.TopNames[5] = "replaced";

    EXPECT_EQ(LoadTopFive(table), std::nullopt);

    TopFiveTable expected = tableOf("Anna\r\n215\r\nBen\r\nabc\r\n");
    expected.HistoryDir = table.HistoryDir;
    EXPECT_EQ(table, expected);
    EXPECT_EQ(table.TopScores[1], 215);
    EXPECT_EQ(table.TopScores[2], 0);
}

TEST_F(HistoryFileTest, NameInOtherLetterCaseIsNotRead)
{
    QFile upper(home.configHome() + QStringLiteral("/DRAVIK.INI"));
    ASSERT_TRUE(upper.open(QIODevice::WriteOnly));
    upper.write(AnnaAndBen);
    upper.close();

    TopFiveTable table;
    EXPECT_EQ(LoadTopFive(table), std::nullopt);
    EXPECT_EQ(table.TopNames[1], "");

    ASSERT_EQ(SaveTopFive(table), std::nullopt);
    EXPECT_EQ(home.readHistory(), QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    ASSERT_TRUE(upper.open(QIODevice::ReadOnly));
    EXPECT_EQ(upper.readAll(), AnnaAndBen);
}

TEST_F(HistoryFileTest, SavesAndReloadsByteForByte)
{
    ASSERT_TRUE(home.writeHistory(AnnaAndBen + "Extra line\r\n"));
    TopFiveTable table;
    ASSERT_EQ(LoadTopFive(table), std::nullopt);

    EXPECT_EQ(SaveTopFive(table), std::nullopt);
    EXPECT_EQ(home.readHistory(), AnnaAndBen);

    TopFiveTable reloaded;
    ASSERT_EQ(LoadTopFive(reloaded), std::nullopt);
    EXPECT_EQ(reloaded, table);
}

TEST_F(HistoryFileTest, SaveGoesWhereTheLoadLooked)
{
    TopFiveTable table;
    ASSERT_EQ(LoadTopFive(table), std::nullopt);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.root()));
    InsertResult(table, "Cleo", 40);

    EXPECT_EQ(SaveTopFive(table), std::nullopt);
    EXPECT_EQ(home.readHistory(), QByteArray("Cleo\r\n 40\r\n\r\n 0\r\n\r\n 0\r\n\r\n 0\r\n\r\n 0\r\n"));
    EXPECT_FALSE(QFile::exists(home.root() + QStringLiteral("/dravik.ini")));
}

TEST_F(HistoryFileTest, SaveIntoAFolderThatIsAPlainFileFailsWithTheReason)
{
    const QString plain = home.root() + QStringLiteral("/plain");
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(plain));

    TopFiveTable table;
    EXPECT_EQ(LoadTopFive(table), std::nullopt);
    const auto problem = SaveTopFive(table);

    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->file, plain + QStringLiteral("/dravik.ini"));
    EXPECT_EQ(problem->reason, QStringLiteral("Not a directory"));
}

TEST_F(HistoryFileTest, FileThatCannotBeReadIsReportedAndLeavesTheRows)
{
    // Reading this process's memory from address 0 fails with an I/O error.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), home.historyFile()));
    TopFiveTable table;
    table.TopNames[1] = "Anna";
    table.TopScoreText[1] = " 215";

    const auto problem = LoadTopFive(table);

    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->file, home.historyFile());
    EXPECT_FALSE(problem->reason.isEmpty());
    EXPECT_EQ(table.TopNames[1], "Anna");
    EXPECT_EQ(table.TopScores[1], 215);
}

TEST_F(HistoryFileTest, FullDiskLeavesTheOldFileWhole)
{
    ASSERT_TRUE(home.writeHistory(AnnaAndBen));
    TopFiveTable table;
    ASSERT_EQ(LoadTopFive(table), std::nullopt);
    InsertResult(table, "A name long enough to pass the limit", 300);

    std::optional<HistoryFileProblem> problem;
    {
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        const FileSizeLimit limit(16);
        problem = SaveTopFive(table);
        std::signal(SIGXFSZ, previous);
    }

    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->file, home.historyFile());
    EXPECT_EQ(problem->reason, QStringLiteral("File too large"));
    EXPECT_EQ(home.readHistory(), AnnaAndBen);
    EXPECT_EQ(QDir(home.configHome()).entryList(QDir::Files), QStringList{QStringLiteral("dravik.ini")});
}

TEST_F(HistoryFileTest, CrashInTheMiddleOfASaveLeavesTheOldFileWhole)
{
    ASSERT_TRUE(home.writeHistory(AnnaAndBen));
    TopFiveTable table;
    ASSERT_EQ(LoadTopFive(table), std::nullopt);
    InsertResult(table, "A name long enough to pass the limit", 300);

    // The write past the limit kills the process before the new file can
    // take the old one's place.
    EXPECT_EXIT(
        {
            const FileSizeLimit limit(16);
            SaveTopFive(table);
        },
        testing::KilledBySignal(SIGXFSZ), "");

    EXPECT_EQ(home.readHistory(), AnnaAndBen);
}

} // namespace
