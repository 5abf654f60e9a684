// SPDX-License-Identifier: MIT
#include "history/historyfile.h"

#include "history/historyplace.h"
#include "history/historytext.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace {

constexpr qint64 FirstRead = 4096;

std::string_view viewOf(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The file's bytes up to the end of its tenth line at least. Each read asks
// for as much again as is held, so a name longer than any one read is still
// read whole, and the bytes are scanned for line ends only a few times over.
QByteArray readTenLines(QFile &file)
{
    QByteArray bytes;
    while (!holdsTenLines(viewOf(bytes))) {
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

} // namespace

QString historyFilePath(const TopFiveTable &table)
{
    return QFile::decodeName(QByteArray::fromStdString(table.HistoryDir + HistoryFileName));
}

std::optional<HistoryFileProblem> LoadTopFive(TopFiveTable &table)
{
    table.HistoryDir = chooseHistoryDir(historyPlaces());
    std::optional<HistoryFileProblem> problem;
    std::error_code presenceError;
    if (historyFilePresent(table.HistoryDir, presenceError)) {
        QFile file(historyFilePath(table));
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = readTenLines(file);
        if (file.error() == QFileDevice::NoError)
            readHistoryText(viewOf(bytes), table);
        else
            problem = HistoryFileProblem{file.fileName(), file.errorString()};
    } else if (presenceError) {
        problem = HistoryFileProblem{historyFilePath(table), QString::fromStdString(presenceError.message())};
    }
    table.unreadFileReason.reset();
    if (problem)
        table.unreadFileReason = problem->reason.toStdString();
    deriveTopScores(table);
    return problem;
}

std::optional<HistoryFileProblem> SaveTopFive(const TopFiveTable &table)
{
    if (table.unreadFileReason)
        return HistoryFileProblem{historyFilePath(table), QString::fromStdString(*table.unreadFileReason), true};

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
    return HistoryFileProblem{file.fileName(), file.errorString()};
}
