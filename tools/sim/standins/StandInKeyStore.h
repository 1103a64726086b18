/*
 * Keeps the key in one file through a `FileStore` and calls `done` before `load` or `save`
 * returns.
 */
#pragma once

#include "platform/FileStore.h"
#include "platform/KeyStore.h"

namespace sim {

/// The device's key store: a file outside the client's own directory.
class StandInKeyStore : public KeyStore {
public:
    explicit StandInKeyStore(const QString& directory) : _files(directory) {}

    void load(std::function<void(Status, const QByteArray&)> done) override {
        // A locked store answers `Unavailable` without reading, so the client can tell it from one
        // that holds no key, which is `Missing`.
        if (locked)
            return done(Status::Unavailable, {});
        const auto key = _files.read("key");
        done(key ? Status::Found : Status::Missing, key.value_or(QByteArray()));
    }
    void save(const QByteArray& key, std::function<void(WriteResult)> done) override {
        done(locked ? WriteResult::Failed : _files.write("key", key));
    }

    bool locked = false;

private:
    FileStore _files;
};

} // namespace sim
