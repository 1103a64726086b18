/*
 * Reads and flips settings that live in shared services, so the panel keeps no copy of them and
 * only announces that something switched.
 */
#include "help/State_Options.h"

#include "help/State_Help.h"
#include "services/Kernel.h"
#include "services/RunState.h"
#include "services/SoundManager.h"
#include "ui/popups/PopupManager.h"

State_Options::State_Options(Callback destroy) : _destroy(std::move(destroy)) {
    setX(stageWidth());
}

bool State_Options::sound() const {
    return SoundManager::Instance().soundEnabled;
}

bool State_Options::chatBubbles() const {
    return RunState::Instance().CHAT_BUBBLES_ENABLED;
}

QString State_Options::version() const {
    return Config::get().VersionNumber;
}

void State_Options::flipSound() {
    // The new value must be stored before switched is emitted, because bindings then read it back
    // through sound(). The signal serves both switches, so chatBubbles is read again too.
    SoundManager::Instance().soundEnabled = !sound();
    emit switched();
}

void State_Options::flipChatBubbles() {
    RunState::Instance().CHAT_BUBBLES_ENABLED = !chatBubbles();
    emit switched();
}

void State_Options::openSupport() {
    PopupManager::open<State_Help>();
}

void State_Options::openPrivacyPolicy() {
    Kernel::launchURL(Config::get().PRIVACY_POLICY_URL);
}
