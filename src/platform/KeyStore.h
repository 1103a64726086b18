#pragma once

#include "platform/WriteResult.h"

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
    /// A locked or unreachable store fails without any want of room.
    virtual void save(const QByteArray& key, std::function<void(WriteResult)> done) = 0;
};
