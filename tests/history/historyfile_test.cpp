// SPDX-License-Identifier: MIT
#include "history/historyfile.h"
#include "history/historytext.h"
#include "tests/support/samplehistory.h"
#include "tests/support/temporaryhome.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Gives the table a load would build from these bytes without any file. Tests use it as the
// expected value and copy HistoryDir over from the loaded table, since only a load sets that
// field.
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
    // Only the soft limit rlim_cur is lowered and the hard limit is kept, so the destructor can
    // raise the limit back to the saved value. A write past the soft limit raises SIGXFSZ. That
    // signal ends the process unless it is ignored, and when it is ignored the write fails with
    // EFBIG, "File too large".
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

// Each test gets a fresh TemporaryHome, so every test starts with an empty config folder.
class HistoryFileTest : public testing::Test {
protected:
    TemporaryHome home;
};

// With no file, the load leaves the table as it was except for HistoryDir, which becomes the
// config home plus "/", and it creates no file. The second half shows that rows already in the
// table survive such a load and that TopScores is derived from TopScoreText, " 215" giving 215.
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

// The file holds only two rows, and "abc" as an amount reads as 0. Row 5's name "replaced" does
// not survive: a file that is read replaces every row rather than merging with the table.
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

// The file name must match in case. DRAVIK.INI is ignored, and the save writes a new lower-case
// file whose ten lines are all empty because nothing was inserted. The upper-case file keeps its
// bytes.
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

// Lines past the tenth are not saved, so the saved file is exactly the sample, and reading it back
// gives an equal table.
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

// XDG_CONFIG_HOME changes after the load, yet the save still goes to the folder the load chose,
// and nothing appears at the new place.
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

// XDG_CONFIG_HOME names a plain file. The load finds no history there and reports nothing, while
// the save reports the path inside it and the ENOTDIR message.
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

// A failed load leaves the rows already in the table, Anna at 215. The later save refuses with the
// same reason, keeps the link pointing at /proc/self/mem, and leaves no other file in the folder.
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
    EXPECT_EQ(saveProblem->kind, HistoryFileProblem::Kind::KeptUnread);
    EXPECT_EQ(QFileInfo(home.historyFile()).symLinkTarget(), QStringLiteral("/proc/self/mem"));
    EXPECT_EQ(QDir(home.configHome()).entryList(QDir::Files), QStringList{QStringLiteral("dravik.ini")});
}

// A load that failed once does not block later saves: after the next load reads a readable file,
// the save writes Cleo above the sample rows.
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

// Two copies of the game with their history windows open on one file: what
// one records, the other's record keeps.
TEST_F(HistoryFileTest, TwoCopiesRecordingOneAfterTheOtherKeepBothRecords)
{
    // Both copies load the same two rows. Bob is recorded first, then Alice. The file ends up
    // holding both, so Alice's record is inserted into the file as it stands then, not into her
    // table's stale rows, and her table afterwards equals the saved file.
    ASSERT_TRUE(home.writeHistory(AnnaAndBen));
    TopFiveTable first;
    TopFiveTable second;
    ASSERT_EQ(LoadTopFive(first), std::nullopt);
    ASSERT_EQ(LoadTopFive(second), std::nullopt);

    ASSERT_EQ(recordResult(second, "Bob", 200), std::nullopt);
    ASSERT_EQ(recordResult(first, "Alice", 300), std::nullopt);

    const QByteArray both("Alice\r\n 300\r\nAnna\r\n 215\r\nBob\r\n 200\r\nBen\r\n 130\r\n\r\n 0\r\n");
    EXPECT_EQ(home.readHistory(), both);
    TopFiveTable expected = tableOf(both.toStdString());
    expected.HistoryDir = first.HistoryDir;
    EXPECT_EQ(first, expected);
}

// Copies of the game as processes of their own, each with its history window
// open on one file, all recording at the same moment: every record is kept.
TEST_F(HistoryFileTest, CopiesRecordingAtOnceKeepEveryRecord)
{
    // Several rounds give the copies more chances to interleave differently.
    constexpr int Copies = 4;
    constexpr int Rounds = 3;
    for (int round = 1; round <= Rounds; ++round) {
        ASSERT_TRUE(home.writeHistory(AnnaAndBen));
        // A start gate. Each copy blocks in read on go[0] until every write end is closed, and
        // then read returns 0, meaning end of file. Each child closes its own inherited go[1]
        // first, and the parent closes its ends only after all forks, so every copy is released at
        // the same moment.
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> copies;
        for (int copy = 1; copy <= Copies; ++copy) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(go[1]);
                TopFiveTable table;
                // LoadTopFive returns nullopt on success, so negating it gives true for a good
                // load.
                const bool loaded = !LoadTopFive(table);
                char byte;
                // Every copy waits here until the test lets them all go at once.
                const bool released = ::read(go[0], &byte, 1) == 0;
                const bool recorded = recordResult(table, "Copy " + std::to_string(copy),
                                                   static_cast<std::int16_t>(300 + copy)) == std::nullopt;
                ::_exit(loaded && released && recorded ? 0 : 1);
            }
            copies.push_back(pid);
        }
        ::close(go[0]);
        ::close(go[1]);
        // Every copy is waited for. A copy that crashed, failed to load, saw something other than
        // end of file, or got a problem from recordResult exits non-zero.
        for (const pid_t pid : copies) {
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy failed in round " << round;
        }
        // The four records, 301 to 304, all land above Anna at 215. Ben at 130 falls off because
        // only five rows are kept, so no record was lost to another copy's save.
        ASSERT_EQ(home.readHistory(), QByteArray("Copy 4\r\n 304\r\nCopy 3\r\n 303\r\nCopy 2\r\n 302\r\n"
                                                 "Copy 1\r\n 301\r\nAnna\r\n 215\r\n"))
            << "round " << round;
    }
}

// What a record makes of the file as it is at that moment.
struct RecordCase {
    const char *name;
    std::optional<QByteArray> fileNow; // none: no file
    // The kind that recordResult must report, or none when it must report nothing.
    std::optional<HistoryFileProblem::Kind> problem;
    // The bytes the file must hold afterwards, or none when there must be no file.
    std::optional<QByteArray> saved;
};

void PrintTo(const RecordCase &c, std::ostream *out) { *out << c.name; }

class RecordIntoTheFileNow : public HistoryFileTest, public testing::WithParamInterface<RecordCase> {};

// The table is loaded from the sample, then the file is removed or replaced before the record. The
// record inserts Cleo into whatever the file holds at that moment. Listing with QDir::Hidden also
// shows that no hidden file is left beside the history file.
TEST_P(RecordIntoTheFileNow, InsertsIntoWhatItHolds)
{
    ASSERT_TRUE(home.writeHistory(AnnaAndBen));
    TopFiveTable table;
    ASSERT_EQ(LoadTopFive(table), std::nullopt);
    ASSERT_TRUE(QFile::remove(home.historyFile()));
    if (GetParam().fileNow) {
        ASSERT_TRUE(home.writeHistory(*GetParam().fileNow));
    }

    const auto problem = recordResult(table, "Cleo", 300);

    EXPECT_EQ(problem ? std::optional(problem->kind) : std::nullopt, GetParam().problem);
    EXPECT_EQ(home.readHistory(), GetParam().saved);
    // When no file should exist, the expected table is the one read from no bytes, that is, empty
    // rows.
    TopFiveTable expected = tableOf(GetParam().saved.value_or(QByteArray()).toStdString());
    expected.HistoryDir = table.HistoryDir;
    EXPECT_EQ(table, expected);
    EXPECT_EQ(QDir(home.configHome()).entryList(QDir::Files | QDir::Hidden),
              GetParam().saved ? QStringList{QStringLiteral("dravik.ini")} : QStringList());
}

// Every row is at least 300, so Cleo's 300 only ties E and does not get in. The record reports
// Outranked and the file keeps these bytes.
const QByteArray fiveAbove300("A\r\n 900\r\nB\r\n 800\r\nC\r\n 700\r\nD\r\n 600\r\nE\r\n 300\r\n");

// Dan at 400 replaced the file after the load, so Cleo goes below him. With the file gone, Cleo is
// the only row. The sample rows read at the load appear in neither result.
const RecordCase recordCases[] = {
    {"changed_since_the_load", QByteArray("Dan\r\n 400\r\n"), std::nullopt,
     QByteArray("Dan\r\n 400\r\nCleo\r\n 300\r\n\r\n 0\r\n\r\n 0\r\n\r\n 0\r\n")},
    {"gone_since_the_load", std::nullopt, std::nullopt,
     QByteArray("Cleo\r\n 300\r\n\r\n 0\r\n\r\n 0\r\n\r\n 0\r\n\r\n 0\r\n")},
    {"five_results_as_high_since_the_load", fiveAbove300, HistoryFileProblem::Kind::Outranked, fiveAbove300},
};

INSTANTIATE_TEST_SUITE_P(Files, RecordIntoTheFileNow, testing::ValuesIn(recordCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The history file heads a chain of 45 links, more than the system follows, so opening it fails
// with ELOOP. The record still inserts Cleo into the table but reports KeptUnread, leaving the
// target's bytes and the first link unchanged.
TEST_F(HistoryFileTest, FileThatCannotBeToldThereIsReportedAndNeverReplaced)
{
    const auto target = home.writeHistoryBehindLinks(AnnaAndBen, 45);
    ASSERT_TRUE(target.has_value());
    const QString firstLinkTarget = QFileInfo(home.historyFile()).symLinkTarget();
    TopFiveTable table;

    const auto problem = LoadTopFive(table);

    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->kind, HistoryFileProblem::Kind::NotRead);
    EXPECT_EQ(problem->file, home.historyFile());
    EXPECT_EQ(problem->reason, QStringLiteral("Too many levels of symbolic links"));

    const auto recordProblem = recordResult(table, "Cleo", 300);

    ASSERT_TRUE(recordProblem.has_value());
    EXPECT_EQ(recordProblem->kind, HistoryFileProblem::Kind::KeptUnread);
    EXPECT_EQ(recordProblem->reason, problem->reason);
    EXPECT_EQ(table.TopNames[1], "Cleo");
    QFile file(*target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), AnnaAndBen);
    EXPECT_EQ(QFileInfo(home.historyFile()).symLinkTarget(), firstLinkTarget);
}

// The child in EXPECT_EXIT takes the lock and is killed with SIGKILL, so the lock file stays
// behind naming a process that no longer runs. QLockFile treats such a lock as stale, so the
// record must still succeed, and the lock file must be gone afterwards.
TEST_F(HistoryFileTest, LockLeftByACopyThatDiedIsTakenOver)
{
    ASSERT_TRUE(home.writeHistory(AnnaAndBen));
    const QString lockName = home.historyFile() + QStringLiteral(".lock");
    EXPECT_EXIT(
        {
            QLockFile lock(lockName);
            if (lock.tryLock(0))
                std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(QFile::exists(lockName));
    TopFiveTable table;
    ASSERT_EQ(LoadTopFive(table), std::nullopt);

    EXPECT_EQ(recordResult(table, "Cleo", 300), std::nullopt);

    EXPECT_EQ(home.readHistory(), QByteArray("Cleo\r\n 300\r\nAnna\r\n 215\r\nBen\r\n 130\r\n\r\n 0\r\n\r\n 0\r\n"));
    EXPECT_FALSE(QFile::exists(lockName));
}

// Files that the game did not write, as read and as saved after a record.
struct FileCase {
    const char *name;
    QByteArray bytes;
    std::string nameOfRow1;
    // The file after Cleo at 150 is recorded, always with CRLF line ends.
    QByteArray savedAfterCleo;
};

void PrintTo(const FileCase &c, std::ostream *out) { *out << c.name; }

class ForeignFile : public HistoryFileTest, public testing::WithParamInterface<FileCase> {};

// Files with other line ends must read into the same rows. Cleo at 150 falls between Anna and Ben,
// and the save writes CRLF throughout.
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

// A name exactly LongestLine bytes long, the longest a line may be and still be read.
const QByteArray longName(LongestLine, 'n');

// In the mixed case, "\r\n" is one line end, while "\r" or "\n" alone is one as well. So
// "130\r\r\n" ends Ben's amount and then an empty name, "\n\r" ends " 0" and then another empty
// name, and the last " 0" needs no end. This yields rows 3 and 4 as empty names with " 0".
const FileCase foreignFiles[] = {
    {"cr_line_ends", "Anna\r 215\rBen\r 130\r\r 0\r\r 0\r\r 0\r", "Anna",
     "Anna\r\n 215\r\nCleo\r\n 150\r\nBen\r\n 130\r\n\r\n 0\r\n\r\n 0\r\n"},
    {"mixed_line_ends", "Anna\r 215\nBen\r\n 130\r\r\n 0\n\r 0", "Anna",
     "Anna\r\n 215\r\nCleo\r\n 150\r\nBen\r\n 130\r\n\r\n 0\r\n\r\n 0\r\n"},
    {"name_as_long_as_a_line_may_be", longName + "\r 215\nBen\r 130\r\n", longName.toStdString(),
     longName + "\r\n 215\r\nCleo\r\n 150\r\nBen\r\n 130\r\n\r\n 0\r\n\r\n 0\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Files, ForeignFile, testing::ValuesIn(foreignFiles),
                         [](const auto &info) { return std::string(info.param.name); });

// What this process has read from files so far: bytes and read calls.
struct ReadSoFar {
    // -1 stays when /proc/self/io gave no such key.
    long long bytes = -1;
    long long calls = -1;
};

// /proc/self/io lists "key: value" pairs. rchar counts the bytes that read calls returned from any
// source, and syscr counts the read calls.
ReadSoFar readSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long count = 0;
    ReadSoFar read;
    while (io >> key >> count) {
        if (key == "rchar:")
            read.bytes = count;
        else if (key == "syscr:")
            read.calls = count;
    }
    return read;
}

// Reads the history file the way the history window does, and tells how much
// of it was read.
ReadSoFar readByALoad(TopFiveTable &table, std::optional<HistoryFileProblem> &problem)
{
    // The difference also counts any other reading the process does between the two samples, so
    // the tests only check upper bounds.
    const ReadSoFar before = readSoFar();
    problem = LoadTopFive(table);
    const ReadSoFar after = readSoFar();
    if (before.bytes < 0 || before.calls < 0)
        ADD_FAILURE() << "/proc/self/io cannot be read";
    return {after.bytes - before.bytes, after.calls - before.calls};
}

// QFile::resize pads the sample with zero bytes up to 256 MiB. The load must read less than 1 MiB
// of it and still give the sample's table, so nothing after the tenth line is read.
TEST_F(HistoryFileTest, ReadingALargeFileStopsAfterItsTenthLine)
{
    ASSERT_TRUE(home.writeHistory(AnnaAndBen));
    // Sparse, so the test costs no disk.
    ASSERT_TRUE(QFile::resize(home.historyFile(), qint64(256) << 20));
    TopFiveTable table;
    std::optional<HistoryFileProblem> problem;

    EXPECT_LT(readByALoad(table, problem).bytes, 1 << 20);

    ASSERT_EQ(problem, std::nullopt);
    TopFiveTable expected = tableOf(AnnaAndBen.toStdString());
    expected.HistoryDir = table.HistoryDir;
    EXPECT_EQ(table, expected);
}

// A name as long as a line may be takes a few large reads, not one per page.
TEST_F(HistoryFileTest, ALongLineIsReadInAFewLargeReads)
{
    // One name line of LongestLine bytes must take at most 20 read calls.
    ASSERT_TRUE(home.writeHistory(longName + "\r\n 215\r\n"));
    TopFiveTable table;
    std::optional<HistoryFileProblem> problem;

    EXPECT_LE(readByALoad(table, problem).calls, 20);

    ASSERT_EQ(problem, std::nullopt);
    EXPECT_EQ(table.TopNames[1].size(), LongestLine);
}

// One line with no end, a gigabyte long, as a broken disk or another program
// may leave: read no further than the limit, reported, never replaced.
TEST_F(HistoryFileTest, OneEndlessLineIsReportedAfterAFewReadsAndNeverReplaced)
{
    constexpr qint64 Gigabyte = qint64(1) << 30;
    ASSERT_TRUE(home.writeHistory(QByteArray()));
    ASSERT_TRUE(QFile::resize(home.historyFile(), Gigabyte));
    TopFiveTable table;
    std::optional<HistoryFileProblem> problem;

    const ReadSoFar read = readByALoad(table, problem);

    EXPECT_LT(read.bytes, 4 * qint64(LongestLine));
    EXPECT_LE(read.calls, 20);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->kind, HistoryFileProblem::Kind::NotRead);
    EXPECT_EQ(problem->reason, QStringLiteral("line 1 is longer than 262144 bytes"));
    EXPECT_EQ(table.TopNames[1], "");

    const auto recordProblem = recordResult(table, "Cleo", 300);

    ASSERT_TRUE(recordProblem.has_value());
    EXPECT_EQ(recordProblem->kind, HistoryFileProblem::Kind::KeptUnread);
    EXPECT_EQ(recordProblem->reason, problem->reason);
    // The size and the leading zero bytes are unchanged, so the record did not write over the
    // file.
    EXPECT_EQ(QFileInfo(home.historyFile()).size(), Gigabyte);
    QFile file(home.historyFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(16), QByteArray(16, '\0'));
}

// The long name makes the new text larger than 16 bytes. With SIGXFSZ ignored, the write fails
// with EFBIG instead of killing the test. The old file keeps its bytes and no second file remains
// in the folder.
TEST_F(HistoryFileTest, FullDiskLeavesTheOldFileWhole)
{
    ASSERT_TRUE(home.writeHistory(AnnaAndBen));
    TopFiveTable table;
    ASSERT_EQ(LoadTopFive(table), std::nullopt);
    InsertResult(table, "A name long enough to pass the limit", 300);

    std::optional<HistoryFileProblem> problem;
    {
        // The previous handler is put back before the limit is lifted, all inside this block.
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

// Here SIGXFSZ is not ignored, so the child in EXPECT_EXIT dies at the write, and the file it was
// saving over still holds the sample.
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
