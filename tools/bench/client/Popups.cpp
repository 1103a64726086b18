/*
 * Builds a list that pairs a label with a function making one popup, so that a caller can open
 * them one after another and name each in its results. Building the list constructs no popup; each
 * call of a function makes a new one and hands over a plain pointer that the list does not keep.
 */
#include "bench/client/Popups.h"

#include "help/State_Help.h"
#include "rewards/State_LikePage.h"
#include "rewards/bonus/State_DailyCash.h"
#include "rewards/bonus/State_MobileBonus.h"
#include "rewards/jackpot/State_JackpotWin.h"
#include "rewards/lucky/Popup_LuckyCode.h"
#include "services/ServerTidewire.h"
#include "signin/connection/Popup_Connect.h"
#include "signin/connection/State_Disconnected.h"
#include "social/buddies/State_FriendRequest.h"
#include "social/inbox/State_MessageCenter.h"
#include "social/profile/State_Profile.h"
#include "store/chips/Popup_BuyChips.h"
#include "store/gifts/State_GiftShop.h"
#include "table/buyin/State_BuyIn.h"
#include "table/buyin/State_TournamentBuyIn.h"
#include "ui/popups/Notice.h"
#include "ui/popups/Popup_Confirm.h"

namespace bench {

// The functions capture by value what they need from here, so they stay usable after this function
// has returned.
QList<std::pair<QString, std::function<Popup*()>>> everyPopup() {
    // Name and id are read once, when the list is built, so the user must be signed in by then. A
    // list kept across a change of user would still open the old one's popups.
    const QString me = ServerTidewire::Instance().getMyUserName();
    const QString myUserId = QString::number(ServerTidewire::Instance().getMyUserId());
    // These are made-up server messages, split into fields. They are parsed inside the functions,
    // afresh for each popup, so a change in what the read functions expect shows up only when that
    // popup is made.
    const Fields cashier({"rBI", "1", "0", "10000", "400", "4000", "30"});
    const Fields tournament(
        {"rSGBI", "1", "0", "Cup", "6", "60", "0.5", "0.3", "0.2", "500", "50", "550", "10000", "1"});
    return {
        {"help", [] { return new State_Help; }},
        {"like page", [] { return new State_LikePage; }},
        {"daily bonus", [] { return new State_DailyCash(1000, 250, 250, 1500, 0, 1); }},
        {"mobile bonus", [] { return new State_MobileBonus(5000); }},
        {"jackpot", [=] { return new State_JackpotWin(me); }},
        {"lucky code", [] { return new Popup_LuckyCode("LUCKY CODE", "You won"); }},
        {"buddy request", [] { return new State_FriendRequest("Ann", "1"); }},
        {"inbox", [] { return new State_MessageCenter; }},
        {"profile", [=] { return new State_Profile(me); }},
        {"chip store", [] { return new Popup_BuyChips; }},
        {"gift shop", [=] { return new State_GiftShop(me, myUserId); }},
        {"cashier", [=] { return new State_BuyIn(CashierTerms::read(cashier), {}); }},
        {"sit-and-go", [=] { return new State_TournamentBuyIn(TournamentTerms::read(tournament), {}); }},
        {"question", [] { return new Popup_Confirm("Are you sure you want to leave the room?"); }},
        {"message", [] { return new State_IncomingMessage; }},
        {"connection", [] { return new Popup_Connect; }},
        {"lost connection", [] { return new State_Disconnected; }},
    };
}

} // namespace bench
