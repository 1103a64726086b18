#pragma once

#include "sandbox/accounts/Account.h"
#include "sim/drive/Sight.h"
#include "support/Journey.h"
#include "ui/Root.h"
#include "ui/TableJoin.h"
#include "ui/popups/PopupManager.h"

using Requests = QList<QVariantMap>;

/// A journey among other players. Marco, the first bot, is every new player's buddy and sits at a table.
class SocialJourney : public Journey {
protected:
    static inline const QString MARCO = "900001";

    [[nodiscard]] sandbox::Account& myAccount() { return *sandbox().account(me.id); }
    [[nodiscard]] static Popup* topPopup() { return PopupManager::getInstance().topmost(); }

    /// Pushes a message, and lets whatever it opens slide in.
    void push(const QStringList& message) {
        sandbox().push(message);
        driver().advance(700);
    }
    void back() { drive("advance 700\nkey back\nadvance 700"); }

    /// The item that a target names. Ends the test when none is in sight.
    [[nodiscard]] QQuickItem* item(const QString& target) {
        driver().wait(target, 3000);
        return sim::Sight().find(target)->item;
    }
    /// The addresses of the downloaded pictures in sight.
    [[nodiscard]] static QStringList pictures() {
        QStringList urls;
        for (const sim::Sight sight; const sim::Sight::Thing& thing : sight.things()) {
            if (thing.item->property("loaded").toBool())
                urls << thing.item->property("url").toString();
        }
        return urls;
    }

    void waitForTable(int roomId) {
        ASSERT_TRUE(driver().advanceUntil(
            [&] { return Root::isCurrent(StateId::RoomState) && sandbox().roomOf(me.id) == roomId; }));
        driver().advance(500);
    }
    void watchMarco() {
        TableJoin::join(sandbox().roomOf(MARCO));
        waitForTable(sandbox().roomOf(MARCO));
    }
};
