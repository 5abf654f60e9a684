// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

// Points HOME and XDG_CONFIG_HOME into a temporary folder for as long as it
// lives, so the history file lands in <root>/home/.config, and puts both
// variables back afterwards.
class TemporaryHome {
public:
    TemporaryHome()
    {
        QDir(folder.path()).mkpath(QStringLiteral("home/.config"));
        qputenv("HOME", QFile::encodeName(home()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
    }

    ~TemporaryHome()
    {
        restore("HOME", savedHome);
        restore("XDG_CONFIG_HOME", savedConfigHome);
    }

    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

    QString root() const { return folder.path(); }
    QString home() const { return folder.path() + QStringLiteral("/home"); }
    QString configHome() const { return home() + QStringLiteral("/.config"); }
    QString historyFile() const { return configHome() + QStringLiteral("/dravik.ini"); }

    bool writeHistory(const QByteArray &bytes) const
    {
        QFile file(historyFile());
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // Makes the history file the first of `links` symbolic links in a row to
    // a file that holds `bytes`, and returns that file's name: more links
    // than the system follows leave the file there but out of reach.
    std::optional<QString> writeHistoryBehindLinks(const QByteArray &bytes, int links) const
    {
        const QString target = root() + QStringLiteral("/target");
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return std::nullopt;
        QString next = target;
        for (int link = links - 1; link >= 1; --link) {
            const QString name = root() + QStringLiteral("/link%1").arg(link);
            if (!QFile::link(next, name))
                return std::nullopt;
            next = name;
        }
        if (!QFile::link(next, historyFile()))
            return std::nullopt;
        return target;
    }

    // The file's bytes, or nothing when there is no file.
    std::optional<QByteArray> readHistory() const
    {
        QFile file(historyFile());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

private:
    static std::optional<QByteArray> saved(const char *name)
    {
        return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }

    static void restore(const char *name, const std::optional<QByteArray> &value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

    const std::optional<QByteArray> savedHome = saved("HOME");
    const std::optional<QByteArray> savedConfigHome = saved("XDG_CONFIG_HOME");
    QTemporaryDir folder;
};
