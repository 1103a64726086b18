#pragma once

#include "platform/WriteResult.h"

#include <QObject>

#include <functional>

class FileStore;
class KeyStore;

/// Files that are sealed at rest with a key from the key store.
class ProtectedStorage : public QObject {
public:
    enum class Status {
        Ok,
        Unavailable, ///< cannot be opened just now; may open later
        Unopenable   ///< its key is gone, or it was tampered with
    };

    ProtectedStorage(FileStore& files, KeyStore& keys);

    /// A file that was never sealed is handed over as it is.
    void read(const QString& name, std::function<void(Status, const QByteArray& content)> done);
    void write(const QString& name, const QByteArray& content, std::function<void(WriteResult)> done);

private:
    FileStore& _files;
    KeyStore& _keys;
};
