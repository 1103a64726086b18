#pragma once

#include "core/Config.h"
#include "ui/View.h"

class ServerWait;

/// The steps that every way of signing in shares: web session, connection, zone login, join, money units,
/// and then the preloader. It draws nothing; a failure ends it on a screen of the connection popup.
class SignInRoad : public View {
public:
    enum class Kind { Connect, NewGuest, DebugAccount };

    /// Without an account of its own, the road signs in as the debug account picked earlier in the run, if any.
    explicit SignInRoad(Kind kind, std::optional<DebugAccount> account = {})
        : _kind(kind), _account(std::move(account)) {}

protected:
    void build() override;

private:
    void connectToServer();
    void logIn();
    void onLoginRefused(const QString& reason);
    void onLoggedIn();
    void join();
    void askForUnits();

    const Kind _kind;
    std::optional<DebugAccount> _account;
    qint64 _startTime = 0;
    ServerWait* _wait = nullptr;
    QMetaObject::Connection _joined;
};
