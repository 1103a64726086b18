/*
 * Lists at most four debug accounts by label and signs in with the one picked, behind the
 * connection popup.
 */
#include "signin/State_FacebookTestUserSelect.h"

#include "signin/SignInRoad.h"
#include "signin/connection/Popup_Connect.h"

namespace {
constexpr qsizetype MAX_ACCOUNTS = 4;
}

QStringList State_FacebookTestUserSelect::labels() const {
    QStringList labels;
    for (const DebugAccount& account : Config::get().DEBUG_ACCOUNTS.mid(0, MAX_ACCOUNTS))
        labels << account.label;
    return labels;
}

void State_FacebookTestUserSelect::choose(int index) {
    Popup_Connect::open().showScreen(ConnectionScreens::SCREEN_CONNECTTOFACEBOOK);
    // The index counts from 0 in the order of labels(); value() gives a default-constructed
    // account when it is out of range.
    add<SignInRoad>(SignInRoad::Kind::DebugAccount, Config::get().DEBUG_ACCOUNTS.value(index));
}
