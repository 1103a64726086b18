#pragma once

#include "social/profile/JsonRecord.h"

#include <QtQml/qqmlregistration.h>

/// What "rPOD" says of a player, ready to be shown.
struct Overview {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool known MEMBER known CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(int flag MEMBER flag CONSTANT)
    Q_PROPERTY(QString vipTimeLeft MEMBER vipTimeLeft CONSTANT)
    Q_PROPERTY(QString chips MEMBER chips CONSTANT)
    Q_PROPERTY(int level MEMBER level CONSTANT)
    Q_PROPERTY(double levelProgress MEMBER levelProgress CONSTANT)
    Q_PROPERTY(int buddyCount MEMBER buddyCount CONSTANT)
    Q_PROPERTY(QString buddyLabel READ buddyLabel CONSTANT)
    Q_PROPERTY(bool blocked MEMBER blocked CONSTANT)

public:
    enum FriendStatus { Stranger, Buddy, Pending, Blocked };

    [[nodiscard]] static Overview read(const JsonRecord& record, qint64 nowSeconds);
    /// "1 month, 9 days"; empty when no time is left.
    [[nodiscard]] static QString timeLeftText(qint64 seconds);
    [[nodiscard]] QString buddyLabel() const;

    bool known = false; ///< false until the server has answered
    QString name{};
    int flag = 0;
    QString vipTimeLeft{}; ///< empty for a player who is no VIP
    QString chips{};
    int level = 0;
    double levelProgress = 0;
    int buddyCount = 0;
    int friendStatus = Stranger;
    bool blocked = false;
};
