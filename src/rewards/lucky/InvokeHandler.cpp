/*
 * Takes the lucky codes out of the link the application was invoked with, posts each to the web
 * server and shows a popup for an accepted one. Without a link it asks for the daily bonus
 * straight away; a refused code or a closed popup leads to the same request. Links already seen by
 * this handler are ignored.
 */
#include "rewards/lucky/InvokeHandler.h"

#include "core/Log.h"
#include "rewards/lucky/LuckyCodeUtil.h"
#include "rewards/lucky/Popup_LuckyCode.h"
#include "services/Kernel.h"
#include "services/session/SessionManager.h"

namespace {

/// A link comes from anyone, so one of them may not flood the web server or stack popups without end.
constexpr qsizetype MAX_CODES_PER_LINK = 5;

void askForDailyBonus() {
    View::sendToZone("gDC");
}

} // namespace

// The query has to follow the scheme directly. "?luckycode=A1&x=2&luckycode=B2" gives A1 and B2,
// while text before the question mark gives nothing.
QStringList InvokeHandler::codesIn(const QString& link) {
    const QString query = link.section("://", 1, 1);
    if (!query.startsWith(u'?'))
        return {};
    QStringList codes;
    for (const QString& piece : query.sliced(1).split(u'&')) {
        if (const Fields pair(piece, u'='); pair.text(0) == "luckycode")
            codes << pair.text(1);
    }
    return codes;
}

void InvokeHandler::handleEvent(const QStringList& arguments) {
    if (arguments.isEmpty())
        return askForDailyBonus();
    const QString& link = arguments.first();
    if (_handledLinks.contains(link))
        return;
    // Noted before anything is posted, so the same link arriving again while replies are pending
    // sends nothing.
    _handledLinks << link;
    QStringList codes = codesIn(link);
    // Repeats go before the limit is applied, so they use up no places: seven codes with one
    // repeated become six, and the last is dropped.
    codes.removeDuplicates();
    if (codes.size() > MAX_CODES_PER_LINK) {
        debugLog(QString("InvokeHandler::%1 lucky codes of a link dropped").arg(codes.size() - MAX_CODES_PER_LINK));
        codes.resize(MAX_CODES_PER_LINK);
    }
    for (const QString& code : std::as_const(codes)) {
        Kernel::http().post(this, Config::url("mobile/luckycode.php"),
                            {{"luckycode", code}, {"user_id", SessionManager::Instance().userDBID()}},
                            [this](const HttpReply& reply) { onReply(reply); });
    }
}

void InvokeHandler::onReply(const HttpReply& reply) {
    if (!reply.ok)
        return debugLog("InvokeHandler onIOError " + reply.error);
    const auto json = reply.json();
    if (!json)
        return debugLog(reply.body.isEmpty() ? "3: NO DATA" : "3: the lucky code's reply is not JSON");

    if (Convert::jsonNumber(json->value("success")) != 1) {
        debugLog(Convert::jsonText(json->value("code")) + " : " + Convert::jsonText(json->value("message")));
        askForDailyBonus();
    } else if (const Popup_LuckyCode* popup = LuckyCodeUtil::handleLuckyCode(json->value("luckycode_response"))) {
        // The bonus is asked for only when the popup has left the stage, so its answer does not
        // come while the popup is still showing.
        connect(popup, &Popup_LuckyCode::leftStage, this, askForDailyBonus);
    } else {
        askForDailyBonus();
    }
}
