#pragma once

#include <QStringList>

namespace sim {

/// Keeps what the looks warn of while it lives: binding loops, type errors, reads of undefined, values that do not fit
/// a property. Every message still goes on to whatever handled it before.
class QmlWarnings {
public:
    QmlWarnings();
    ~QmlWarnings();
    QmlWarnings(const QmlWarnings&) = delete;
    QmlWarnings& operator=(const QmlWarnings&) = delete;

    /// The warnings since the last call.
    [[nodiscard]] QStringList take() { return std::exchange(_warnings, {}); }

private:
    QStringList _warnings;
};

} // namespace sim
