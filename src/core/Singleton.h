#pragma once

#include <QtGlobal>

#include <stdexcept>

/// Gives access to the one live object of a class. It owns nothing: `Kernel` or `Root` builds and destroys the object.
template <class T>
class Singleton {
    Q_DISABLE_COPY_MOVE(Singleton)

public:
    [[nodiscard]] static T& Instance() {
        Q_ASSERT(_live);
        return static_cast<T&>(*_live);
    }
    [[nodiscard]] static bool exists() { return _live != nullptr; }

protected:
    explicit Singleton(const char* secondInstanceError = "ERROR: Private constructor. Use Instance instead!") {
        if (_live)
            throw std::logic_error(secondInstanceError);
        _live = this;
    }
    ~Singleton() { _live = nullptr; }

private:
    static inline Singleton* _live = nullptr;
};
