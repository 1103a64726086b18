#pragma once

#include <QPointer>

#include <functional>
#include <utility>

using Callback = std::function<void()>;

/// Calls a callback if there is one. It runs from a copy, so it may replace itself or destroy its holder.
template <class... Params, class... Args>
void call(std::function<void(Params...)> callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}

/// The same callback, made to do nothing once its owner has died.
template <class... Params>
[[nodiscard]] std::function<void(Params...)> whileAlive(QObject* owner, std::function<void(Params...)> callback) {
    return [owner = QPointer(owner), callback = std::move(callback)](Params... args) {
        if (owner)
            call(callback, args...);
    };
}
