/*
 * Keeps one key in the desktop's keychain as hex text, with a raw file in the fallback store as
 * second choice. Both operations answer through their callback, mostly from a finished keychain
 * job, but a load served by the file answers before it returns.
 */
#include "platform/desktop/SystemKeyStore.h"

#include <qt6keychain/keychain.h>

namespace {
const QString SERVICE = "Velmar Poker";
const QString ENTRY = "storage-key";
const QString KEY_FILE = "storage.key";
} // namespace

void SystemKeyStore::load(std::function<void(Status, const QByteArray&)> done) {
    // save() writes this file only when the keychain refused the key, so the file is asked first:
    // an older keychain entry may still exist.
    if (_fallback.exists(KEY_FILE)) {
        const auto key = _fallback.read(KEY_FILE);
        return done(key ? Status::Found : Status::Unavailable, key.value_or(QByteArray()));
    }
    auto* job = new QKeychain::ReadPasswordJob(SERVICE, this);
    job->setKey(ENTRY);
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] {
        if (job->error() == QKeychain::NoError)
            done(Status::Found, QByteArray::fromHex(job->textData().toLatin1()));
        else
            done(job->error() == QKeychain::EntryNotFound ? Status::Missing : Status::Unavailable, {});
    });
    job->start();
}

void SystemKeyStore::save(const QByteArray& key, std::function<void(WriteResult)> done) {
    auto* job = new QKeychain::WritePasswordJob(SERVICE, this);
    job->setKey(ENTRY);
    job->setTextData(QString::fromLatin1(key.toHex()));
    connect(job, &QKeychain::Job::finished, this, [this, job, key, done = std::move(done)] {
        if (job->error() != QKeychain::NoError)
            return done(_fallback.write(KEY_FILE, key));
        // A file left behind would hide the key just stored, since load() prefers the file.
        _fallback.remove(KEY_FILE);
        done(WriteResult::Written);
    });
    job->start();
}
