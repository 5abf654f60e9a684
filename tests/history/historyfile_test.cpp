// SPDX-License-Identifier: MIT
#include "history/historyfile.h"
#include "history/historytext.h"
#include "tests/support/samplehistory.h"
#include "tests/support/temporaryhome.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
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

TEST_F(HistoryFileTest, FileThatCannotBeReadIsReportedLeavesTheRowsAndIsNeverReplaced)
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

    InsertResult(table, "Cleo", 300);
    const auto saveProblem = SaveTopFive(table);

    ASSERT_TRUE(saveProblem.has_value());
    EXPECT_EQ(saveProblem->file, home.historyFile());
    EXPECT_EQ(saveProblem->reason, problem->reason);
    EXPECT_TRUE(saveProblem->keptUnread);
    EXPECT_EQ(QFileInfo(home.historyFile()).symLinkTarget(), QStringLiteral("/proc/self/mem"));
    EXPECT_EQ(QDir(home.configHome()).entryList(QDir::Files), QStringList{QStringLiteral("dravik.ini")});
}

TEST_F(HistoryFileTest, FileReadAtTheNextLoadIsSavedAgain)
{
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), home.historyFile()));
    TopFiveTable table;
    ASSERT_TRUE(LoadTopFive(table).has_value());
    ASSERT_TRUE(QFile::remove(home.historyFile()));
    ASSERT_TRUE(home.writeHistory(AnnaAndBen));

    EXPECT_EQ(LoadTopFive(table), std::nullopt);
    InsertResult(table, "Cleo", 300);

    EXPECT_EQ(SaveTopFive(table), std::nullopt);
    EXPECT_EQ(home.readHistory(), QByteArray("Cleo\r\n 300\r\nAnna\r\n 215\r\nBen\r\n 130\r\n\r\n 0\r\n\r\n 0\r\n"));
}

// Files that the game did not write, as read and as saved after a record.
struct FileCase {
    const char *name;
    QByteArray bytes;
    std::string nameOfRow1;
    QByteArray savedAfterCleo;
};

void PrintTo(const FileCase &c, std::ostream *out) { *out << c.name; }

class ForeignFile : public HistoryFileTest, public testing::WithParamInterface<FileCase> {};

TEST_P(ForeignFile, ReadsTheRowsAndSavesThemWithCrLf)
{
    ASSERT_TRUE(home.writeHistory(GetParam().bytes));
    TopFiveTable table;

    ASSERT_EQ(LoadTopFive(table), std::nullopt);
    EXPECT_EQ(table.TopNames[1], GetParam().nameOfRow1);
    EXPECT_EQ(table.TopScores[1], 215);
    EXPECT_EQ(table.TopNames[2], "Ben");
    EXPECT_EQ(table.TopScores[2], 130);

    InsertResult(table, "Cleo", 150);
    ASSERT_EQ(SaveTopFive(table), std::nullopt);
    EXPECT_EQ(home.readHistory(), GetParam().savedAfterCleo);
}

const QByteArray longName(3 << 20, 'n');

const FileCase foreignFiles[] = {
    {"cr_line_ends", "Anna\r 215\rBen\r 130\r\r 0\r\r 0\r\r 0\r", "Anna",
     "Anna\r\n 215\r\nCleo\r\n 150\r\nBen\r\n 130\r\n\r\n 0\r\n\r\n 0\r\n"},
    {"mixed_line_ends", "Anna\r 215\nBen\r\n 130\r\r\n 0\n\r 0", "Anna",
     "Anna\r\n 215\r\nCleo\r\n 150\r\nBen\r\n 130\r\n\r\n 0\r\n\r\n 0\r\n"},
    {"name_longer_than_any_one_read", longName + "\r 215\nBen\r 130\r\n", longName.toStdString(),
     longName + "\r\n 215\r\nCleo\r\n 150\r\nBen\r\n 130\r\n\r\n 0\r\n\r\n 0\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Files, ForeignFile, testing::ValuesIn(foreignFiles),
                         [](const auto &info) { return std::string(info.param.name); });

// The bytes this process has read from files so far.
std::optional<long long> bytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long count = 0;
    while (io >> key >> count) {
        if (key == "rchar:")
            return count;
    }
    return std::nullopt;
}

TEST_F(HistoryFileTest, ReadingALargeFileStopsAfterItsTenthLine)
{
    ASSERT_TRUE(home.writeHistory(AnnaAndBen));
    // Sparse, so the test costs no disk.
    ASSERT_TRUE(QFile::resize(home.historyFile(), qint64(256) << 20));
    TopFiveTable table;

    const auto before = bytesReadSoFar();
    ASSERT_EQ(LoadTopFive(table), std::nullopt);
    const auto after = bytesReadSoFar();

    ASSERT_TRUE(before && after) << "/proc/self/io cannot be read";
    EXPECT_LT(*after - *before, 1 << 20);
    TopFiveTable expected = tableOf(AnnaAndBen.toStdString());
    expected.HistoryDir = table.HistoryDir;
    EXPECT_EQ(table, expected);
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
