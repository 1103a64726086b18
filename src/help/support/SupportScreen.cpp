/*
 * Fills in what is already known of the player, checks the form and posts it to the web server.
 * send() ends early with a finished signal when a field is unfit; otherwise onReply() emits
 * finished once the server reports success. The owner of the form decides what to show on that
 * signal.
 */
#include "help/support/SupportScreen.h"

#include "core/Log.h"
#include "core/TextSafety.h"
#include "services/RunState.h"
#include "services/ServerTidewire.h"
#include "services/session/SessionManager.h"
#include "ui/lists/PickerList.h"
#include "ui/text/CoreTextInput.h"

QStringList SupportScreen::topics() const {
    return {"General", "Bad Language", "Chip Selling", "Cheating", "Chip Gift Abuse", "Feedback", "Report User"};
}

void SupportScreen::start() {
    part<CoreTextInput>("gameId")->setText(RunState::Instance()._lastGameId);
    part<CoreTextInput>("email")->setText(SessionManager::Instance().emailAddress());
    // Enter only takes the focus off the field; it does not send the form.
    for (const char* name : {"gameId", "email", "description"}) {
        auto* field = part<CoreTextInput>(name);
        listen(field, &CoreTextInput::enterPressed, [field] { field->clearFocus(); });
    }
}

void SupportScreen::send() {
    // The flag is set before the fields are checked, so a rejected form counts as submitted too
    // and a second call does nothing.
    if (std::exchange(_submitted, true))
        return;
    emit submittedChanged();

    const QString email = part<CoreTextInput>("email")->text();
    const QString description = part<CoreTextInput>("description")->text();
    // The description is checked first: with both fields unfit, only its message is emitted.
    if (!FormValidation::checkProvided(description))
        return emit finished("ERROR MESSAGE", "NO DESCRIPTION ENTERED");
    if (!FormValidation::checkEmail(email))
        return emit finished("ERROR MESSAGE", "NO EMAIL OR INCORRECT FORMAT ENTERED");

    const Form report{{"type", QString::number(part<PickerList>("topic")->selectedIndex())},
                      {"game_id", part<CoreTextInput>("gameId")->text()},
                      {"user_dbid", ServerTidewire::Instance().getMyUserName()},
                      {"user_email", email},
                      {"description", description},
                      {"offendingID", ""}};
    post("report-problem.php", report, [this](const HttpReply& reply) { onReply(reply); });
}

void SupportScreen::onReply(const HttpReply& reply) {
    if (!reply.ok)
        debugLog("SupportScreen onIOError " + reply.error);
    else if (Convert::toNumber(reply.formValue("success")) == 1)
        emit finished("MESSAGE CONFIRMATION", "MESSAGE SENT SUCCESSFULLY");
}
