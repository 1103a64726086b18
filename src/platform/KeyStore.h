#pragma once

#include <QByteArray>

#include <functional>

/// Keeps the one key that seals this application's secrets. Answers may come at once or later.
class KeyStore {
public:
    enum class Status {
        Found,
        Missing,
        Unavailable ///< locked or unreachable: the key may well be there
    };

    virtual ~KeyStore() = default;

    virtual void load(std::function<void(Status, const QByteArray& key)> done) = 0;
    virtual void save(const QByteArray& key, std::function<void(bool saved)> done) = 0;
};
