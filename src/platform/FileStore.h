#pragma once

#include "platform/WriteResult.h"

#include <QDir>
#include <QHash>

#include <optional>

/// The application's private directory. It takes plain file names only, never paths.
class FileStore {
public:
    explicit FileStore(const QString& directory) : _directory(directory) {}

    [[nodiscard]] bool exists(const QString& name) const;
    [[nodiscard]] std::optional<QByteArray> read(const QString& name) const;
    /// Replaces the file atomically; only its owner may read it. A write that fails leaves the file as it was.
    WriteResult write(const QString& name, const QByteArray& content);
    void remove(const QString& name);
    /// Never replaces a file that is there already: then nothing moves, and it returns false.
    bool rename(const QString& name, const QString& newName);
    /// Moves the file to the first name of `family` that no file holds ("x", "x.2", "x.3", ...), and returns that name;
    /// empty when it could not be moved.
    QString setAside(const QString& name, const QString& family);
    /// The first name of `family` that no file holds.
    [[nodiscard]] QString unusedName(const QString& family) const;

    /// Every file's modification time, in whole seconds since the epoch.
    [[nodiscard]] QHash<QString, qint64> list() const;
    /// Empty for a name that is not a plain file name.
    [[nodiscard]] QString pathOf(const QString& name) const;

private:
    QDir _directory;
};
