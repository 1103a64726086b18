/*
 * Pushes administrative messages to a signed-in client and checks the texts shown, the buttons,
 * and the requests sent in answer. Every test runs twice, in the lobby and at a table, because the
 * same message may take another form there. The helper addresses each message to this player and
 * varies only its type and data, while frames that must be ignored are pushed by hand.
 */
#include "journeys/SocialJourney.h"
#include "services/ServerTidewire.h"
#include "social/profile/State_Profile.h"

namespace {

enum class Place { Lobby, Table };

class AdminMessages : public SocialJourney, public testing::WithParamInterface<Place> {
protected:
    void SetUp() override {
        signIn();
        if (GetParam() == Place::Table)
            watchMarco();
    }
    void pushAdmin(const QString& type, const QString& data) {
        push({"sADM", "1", "NEWS", "Closed at noon", type, MARCO, me.id, data});
    }
};

} // namespace

TEST_P(AdminMessages, NoticesReplaceWhatIsOpen) {
    const std::array<QString, 4> cases[] = {{"mADM", "NEWS", "Closed at noon", "OKAY"},
                                            {"mUABR", "FRIEND ACCEPTED", "Al has accepted your buddy request", "OK"},
                                            {"mUDBR", "FRIEND DECLINED", "Al has rejected your buddy request", "OK"}};
    for (const auto& [type, heading, message, button] : cases) {
        PopupManager::open<State_Profile>(MARCO);
        pushAdmin(type, "Al");
        // The whole list is compared, so any text left over from the profile would fail the test.
        EXPECT_EQ(driver().texts(), (QStringList{heading, message, button}));
        drive("tap " + button + "\nadvance 700");
        EXPECT_EQ(topPopup(), nullptr);
    }
}

TEST_P(AdminMessages, ABuddyRequestIsAnsweredOrLeftWaiting) {
    // The cross answers nothing, so four rounds leave three requests: one for ACCEPT, and two of
    // the other kind, of which only the one for BLOCK carries the flag.
    for (const QString button : {"#cross", "ACCEPT", "DECLINE", "BLOCK"}) {
        pushAdmin("mBR", "71|Al");
        drive("wait Al sent you a buddy request\ntap " + button + "\nadvance 700");
        EXPECT_EQ(topPopup(), nullptr);
    }
    EXPECT_EQ(sent("sMA"), (Requests{{{"id", "71"}}}));
    EXPECT_EQ(sent("sMD"), (Requests{{{"id", "71"}}, {{"id", "71"}, {"blocked", true}}}));

    // Three messages that must open nothing: one for another player, one that lacks its data
    // field, and one of an unknown type.
    push({"sADM", "1", "", "", "mBR", MARCO, "somebody else", "71|Al"});
    push({"sADM", "1", "", "", "mUABR", MARCO, me.id});
    pushAdmin("mNEW", "71|Al");
    EXPECT_EQ(topPopup(), nullptr);
}

// An empty field, unlike a missing one, is still shown: the name is blank and the amount 0. The
// double space in the jackpot text is where the name of the jackpot would stand.
TEST_P(AdminMessages, AnEmptyDataFieldIsOneEmptyItem) {
    const std::pair<QString, QString> cases[] = {
        {"mPJW", " has won $0 on the  progressive Jackpot!"},
        {"mUABR", " has accepted your buddy request"},
        {"mUDBR", " has rejected your buddy request"},
        {"mBR", " sent you a buddy request"},
    };
    for (const auto& [type, message] : cases) {
        pushAdmin(type, "");
        driver().advance(1000);
        EXPECT_THAT(driver().texts(), testing::Contains(message)) << type.toStdString();
    }
}

TEST_P(AdminMessages, AJackpotIsAPopupInTheLobbyAndABannerAtTheTableAndAKickDisconnects) {
    // The data holds a player's id, name, amount and kind of jackpot. The player's own id turns
    // the name into "You", 2500 becomes $2.5 K, and STAN is not spelt out as VIP is.
    pushAdmin("mPJW", me.id + "|Tess|2500|STAN");
    drive("wait You have won $2.5 K on the progressive Jackpot!");
    EXPECT_EQ(sees("PROGRESSIVE JACKPOT WIN"), GetParam() == Place::Lobby);
    // A name that looks like a placeholder must come through as it is, and an amount that is no
    // number counts as 0.
    pushAdmin("mPJW", MARCO + "|%2|x|VIP");
    drive("wait %2 has won $0 on the VIP progressive Jackpot!");

    // This comes last because it ends the connection that the other messages need.
    pushAdmin("mKU", "");
    EXPECT_TRUE(ServerTidewire::Instance().IsDisconnected());
    EXPECT_TRUE(topPopup() && topPopup()->inherits("State_Disconnected"));
}

INSTANTIATE_TEST_SUITE_P(In, AdminMessages, testing::Values(Place::Lobby, Place::Table),
                         [](const auto& info) { return info.param == Place::Lobby ? "TheLobby" : "ATable"; });
