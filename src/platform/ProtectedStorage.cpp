/*
 * Seals files with libsodium's secretbox under the key from the key store. Reading fetches the
 * file first and asks for the key only if the file begins with the mark; writing asks for the key
 * first and makes one if need be. The key store may answer late, so its callbacks hold a guarded
 * pointer and drop the request, without calling done, once this object is gone.
 */
#include "platform/ProtectedStorage.h"

#include "platform/FileStore.h"
#include "platform/KeyStore.h"

#include <QPointer>

#include <sodium.h>

namespace {

/// A sealed file is this mark, the nonce and the box.
constexpr QByteArrayView MARK = "VELMAR-SEALED-1\n";
constexpr qsizetype KEY_BYTES = crypto_secretbox_KEYBYTES;
constexpr qsizetype NONCE_BYTES = crypto_secretbox_NONCEBYTES;
constexpr qsizetype MAC_BYTES = crypto_secretbox_MACBYTES;

const unsigned char* in(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* out(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray randomBytes(qsizetype count) {
    QByteArray bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

// Each call draws a new nonce, since one must not serve twice under the same key. Ten bytes of
// content make a file of 66: 16 for the mark, 24 for the nonce and 10 + 16 for the box.
QByteArray seal(const QByteArray& content, const QByteArray& key) {
    const QByteArray nonce = randomBytes(NONCE_BYTES);
    QByteArray box(content.size() + MAC_BYTES, '\0');
    crypto_secretbox_easy(out(box), in(content), content.size(), in(nonce), in(key));
    return MARK.toByteArray() + nonce + box;
}

std::optional<QByteArray> unseal(const QByteArray& file, const QByteArray& key) {
    const QByteArray nonce = file.mid(MARK.size(), NONCE_BYTES);
    const QByteArray box = file.mid(MARK.size() + NONCE_BYTES);
    // libsodium reads a full key whatever its real size, and a box cut shorter than its MAC would
    // give the content a negative size.
    if (key.size() != KEY_BYTES || box.size() < MAC_BYTES)
        return std::nullopt;
    QByteArray content(box.size() - MAC_BYTES, '\0');
    if (crypto_secretbox_open_easy(out(content), in(box), box.size(), in(nonce), in(key)) != 0)
        return std::nullopt;
    return content;
}

} // namespace

ProtectedStorage::ProtectedStorage(FileStore& files, KeyStore& keys) : _files(files), _keys(keys) {
    if (sodium_init() < 0)
        qFatal("libsodium cannot start");
}

void ProtectedStorage::read(const QString& name, std::function<void(Status, const QByteArray&)> done) {
    const auto file = _files.read(name);
    if (!file)
        return done(Status::Unavailable, {});
    if (!file->startsWith(MARK))
        return done(Status::Ok, *file);

    _keys.load([self = QPointer(this), file, done](KeyStore::Status status, const QByteArray& key) {
        if (!self)
            return;
        if (status == KeyStore::Status::Unavailable)
            return done(Status::Unavailable, {});
        const auto content = unseal(*file, key);
        done(content ? Status::Ok : Status::Unopenable, content.value_or(QByteArray()));
    });
}

void ProtectedStorage::write(const QString& name, const QByteArray& content, std::function<void(WriteResult)> done) {
    const auto writeWith = [self = QPointer(this), name, content](const QByteArray& key) {
        // Uses self unchecked, so the callbacks test it before they call this.
        return self->_files.write(name, seal(content, key));
    };
    _keys.load([self = QPointer(this), name, writeWith, done](KeyStore::Status status, const QByteArray& key) {
        if (!self)
            return;
        if (status == KeyStore::Status::Found && key.size() == KEY_BYTES)
            return done(writeWith(key));
        // A new key would orphan a file that is sealed with one we merely cannot reach.
        if (status == KeyStore::Status::Unavailable && self->_files.read(name).value_or("").startsWith(MARK))
            return done(WriteResult::Failed);

        // The key is saved before the file is written, so that no file is sealed with a key the
        // store failed to keep. If saving fails, the old file stays and the caller gets that
        // result.
        const QByteArray newKey = randomBytes(KEY_BYTES);
        self->_keys.save(newKey, [self, newKey, writeWith, done](WriteResult saved) {
            if (self)
                done(saved == WriteResult::Written ? writeWith(newKey) : saved);
        });
    });
}
