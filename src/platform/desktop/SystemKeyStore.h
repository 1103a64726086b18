#pragma once

#include "platform/FileStore.h"
#include "platform/KeyStore.h"

#include <QObject>

/// The desktop's key service. Where none takes the key, it goes into a file that only its owner can read.
class SystemKeyStore : public QObject, public KeyStore {
public:
    explicit SystemKeyStore(const QString& fallbackDirectory) : _fallback(fallbackDirectory) {}

    void load(std::function<void(Status, const QByteArray&)> done) override;
    void save(const QByteArray& key, std::function<void(WriteResult)> done) override;

private:
    FileStore _fallback;
};
