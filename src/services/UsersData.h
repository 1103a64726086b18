#pragma once

#include "core/Fields.h"
#include "core/Singleton.h"

#include <QObject>

#include <memory>

/// A player's record, as "rPD" gives it.
struct PlayerRecord {
    QString name;
    double chips = Convert::NaN;
    double experience = Convert::NaN;
    int level = -1;
    QString levelSent;                 ///< the level as the server wrote it
    double levelGained = Convert::NaN; ///< experience gained within the level
    double levelSpan = Convert::NaN;
    double levelStart = Convert::NaN; ///< with the span, the total at which the next level is reached
    double eliteExpiry = 0;           ///< seconds since the epoch
    double dayPassExpiry = 0;
    bool chatBlocked = false;
    QString dbid;

    [[nodiscard]] static PlayerRecord read(const Fields& message);
};

/// The own player's name, chips and level, kept fresh from the server.
class UsersData : public QObject, public Singleton<UsersData> {
    Q_OBJECT

public:
    UsersData();

    /// Asks for the own record and starts the poll. Does nothing while it is running already.
    void init();
    void refreshCash();
    void refreshEliteExpire();

    [[nodiscard]] bool getEliteStatus() const;
    [[nodiscard]] QString userName() const { return _own.name; }
    /// NaN until the first record.
    [[nodiscard]] double chipCount() const { return _own.chips; }
    /// -1 until the first record.
    [[nodiscard]] int levelNum() const { return _own.level; }
    [[nodiscard]] double levelProgressValue() const { return _own.levelGained / _own.levelSpan; }
    [[nodiscard]] bool blockChat() const { return _own.chatBlocked; }

signals:
    void refresh();
    /// The player chose another picture, and the web server has stored it.
    void pictureChanged(const QString& url);
    /// The connection was lost after the game had loaded.
    void disconnected();

private:
    void onMessage(const Fields& message);
    void applyUpdate(const Fields& update);
    void onConnectionLost();
    void reset();

    PlayerRecord _own;
    /// Owns the listeners and the poll from `init` until the reset.
    std::unique_ptr<QObject> _running;
};
