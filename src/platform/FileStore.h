#pragma once

#include <QDir>
#include <QHash>

#include <optional>

/// The application's private directory. It takes plain file names only, never paths.
class FileStore {
public:
    explicit FileStore(const QString& directory) : _directory(directory) {}

    [[nodiscard]] bool exists(const QString& name) const;
    [[nodiscard]] std::optional<QByteArray> read(const QString& name) const;
    /// Replaces the file atomically; only its owner may read it.
    bool write(const QString& name, const QByteArray& content);
    void remove(const QString& name);
    void rename(const QString& name, const QString& newName);

    /// Every file's modification time, in whole seconds since the epoch.
    [[nodiscard]] QHash<QString, qint64> list() const;
    /// Empty for a name that is not a plain file name.
    [[nodiscard]] QString pathOf(const QString& name) const;

private:
    QDir _directory;
};
