/*
 * Runs the input line of the player chat. start restores the saved text and connects the input,
 * and finishLine hands the line over as lineTyped.
 */
#include "table/chat/ChatScreens.h"

#include "services/RunState.h"
#include "ui/text/CoreTextInput.h"

QStringList PlayerChatScreen::phrases() const {
    return {"YES",       "NO",          "SORRY", "BAD LUCK", "GREAT",   "WINNER", "THANK YOU",
            "NICE HAND", "WELL PLAYED", "LUCKY", "NICE TRY", "AWESOME", "THANKS", "CHEERS"};
}

CoreTextInput& PlayerChatScreen::textInput() const {
    return *part<CoreTextInput>("chatInput");
}

void PlayerChatScreen::start() {
    CoreTextInput* input = &textInput();
    input->setText(RunState::Instance().previouslyEnteredText);
    listen(input, &CoreTextInput::enterPressed, &PlayerChatScreen::finishLine);
    listen(input, &CoreTextInput::focusOut, &PlayerChatScreen::finishLine);
    listen(input, &CoreTextInput::editingChanged, [this, input] {
        if (input->isEditing())
            emit typingBegan();
    });
}

void PlayerChatScreen::finishLine() {
    const QString line = textInput().text();
    // The field is emptied before the focus is cleared, because losing focus runs finishLine
    // again; that pass then finds no text to repeat.
    textInput().setText({});
    emit lineTyped(line);
    textInput().clearFocus();
}
