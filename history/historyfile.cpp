// SPDX-License-Identifier: MIT
#include "history/historyfile.h"

#include "history/historyplace.h"
#include "history/historytext.h"

#include <QFile>
#include <QLockFile>
#include <QSaveFile>

#include <algorithm>

namespace {

constexpr qint64 FirstRead = 4096;

// A copy of the game holds the lock only while it reads and writes ten short
// lines, so a wait this long means something else is wrong.
constexpr int LockWaitMilliseconds = 3000;

std::string_view viewOf(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The file's bytes up to the end of its tenth line at least, or up to the
// first line that is too long; `scan` tells which. Each read asks for as much
// again as is held, so a long name is read in a few large reads, and the bytes
// are scanned for line ends only a few times over.
QByteArray readTenLines(QFile &file, TenLinesScan &scan)
{
    QByteArray bytes;
    for (scan = scanTenLines({}, LongestLine); !scan.complete && scan.overlongLine == 0;
         scan = scanTenLines(viewOf(bytes), LongestLine)) {
        const qint64 held = bytes.size();
        const qint64 wanted = std::max(held, FirstRead);
        bytes.resize(held + wanted);
        const qint64 count = file.read(bytes.data() + held, wanted);
        bytes.resize(held + std::max<qint64>(count, 0));
        if (count <= 0)
            break;
    }
    return bytes;
}

// Reads the rows from the file in the table's HistoryDir, as LoadTopFive does
// once the folder is chosen.
std::optional<HistoryFileProblem> readTopFive(TopFiveTable &table)
{
    std::optional<HistoryFileProblem> problem;
    std::error_code presenceError;
    if (historyFilePresent(table.HistoryDir, presenceError)) {
        QFile file(historyFilePath(table));
        QByteArray bytes;
        TenLinesScan scan;
        if (file.open(QIODevice::ReadOnly))
            bytes = readTenLines(file, scan);
        if (file.error() != QFileDevice::NoError) {
            problem = HistoryFileProblem{HistoryFileProblem::Kind::NotRead, file.fileName(), file.errorString()};
        } else if (scan.overlongLine != 0) {
            problem = HistoryFileProblem{HistoryFileProblem::Kind::NotRead, file.fileName(),
                                         QStringLiteral("line %1 is longer than %2 bytes")
                                             .arg(scan.overlongLine)
                                             .arg(LongestLine)};
        } else {
            readHistoryText(viewOf(bytes), table);
        }
    } else if (presenceError) {
        problem = HistoryFileProblem{HistoryFileProblem::Kind::NotRead, historyFilePath(table),
                                     QString::fromStdString(presenceError.message())};
    }
    table.unreadFileReason.reset();
    if (problem)
        table.unreadFileReason = problem->reason.toStdString();
    deriveTopScores(table);
    return problem;
}

} // namespace

QString historyFilePath(const TopFiveTable &table)
{
    return QFile::decodeName(QByteArray::fromStdString(table.HistoryDir + HistoryFileName));
}

std::optional<HistoryFileProblem> LoadTopFive(TopFiveTable &table)
{
    table.HistoryDir = chooseHistoryDir(historyPlaces());
    return readTopFive(table);
}

std::optional<HistoryFileProblem> SaveTopFive(const TopFiveTable &table)
{
    if (table.unreadFileReason) {
        return HistoryFileProblem{HistoryFileProblem::Kind::KeptUnread, historyFilePath(table),
                                  QString::fromStdString(*table.unreadFileReason)};
    }

    const std::string text = historyText(table);
    // Unbuffered: a buffered file is written out only when it closes inside
    // commit(), and Qt 6.4 lets commit() put a file cut short by a full disk
    // in the old one's place. Written here, a short write is seen before the
    // commit, and writing on after it gives the system's reason.
    QSaveFile file(historyFilePath(table));
    bool whole = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (std::size_t done = 0; whole && done < text.size();) {
        const qint64 count = file.write(text.data() + done, static_cast<qint64>(text.size() - done));
        whole = count > 0;
        done += static_cast<std::size_t>(std::max<qint64>(count, 0));
    }
    if (whole && file.commit())
        return std::nullopt;
    return HistoryFileProblem{HistoryFileProblem::Kind::NotSaved, file.fileName(), file.errorString()};
}

std::optional<HistoryFileProblem> recordResult(TopFiveTable &table, std::string_view name, std::int16_t money)
{
    const QString path = historyFilePath(table);
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWaitMilliseconds)) {
        if (lock.error() == QLockFile::LockFailedError)
            return HistoryFileProblem{HistoryFileProblem::Kind::InUse, path, QString()};
        // No copy of the game can save there either; the rows show the result
        // as a failed save shows it.
        InsertResult(table, name, money);
        return HistoryFileProblem{HistoryFileProblem::Kind::NotSaved, path,
                                  QStringLiteral("no lock file could be made beside it")};
    }

    TopFiveTable now;
    now.HistoryDir = table.HistoryDir;
    if (auto problem = readTopFive(now)) {
        table.unreadFileReason = now.unreadFileReason;
        InsertResult(table, name, money);
        problem->kind = HistoryFileProblem::Kind::KeptUnread;
        return problem;
    }
    table = now;
    if (money <= table.TopScores[TopRowCount])
        return HistoryFileProblem{HistoryFileProblem::Kind::Outranked, path, QString()};
    InsertResult(table, name, money);
    return SaveTopFive(table);
}
