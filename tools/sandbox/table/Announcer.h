#pragma once

#include "sandbox/table/RoomVariables.h"

namespace sandbox::table {

/// Puts the course of a hand into messages, for the room as it happens or for one client that catches up.
class Announcer {
public:
    explicit Announcer(TableState& state) : _state(state), _variables(state) {}

    void publish() { _variables.publish(); }

    /// The new hand with its button, blinds and hole cards.
    void handStarted();
    void acted(int seat, poker::Action::Kind kind, Chips amount);
    /// Tells those whose price of staying in has changed, and no others: it cancels a call chosen in advance.
    void amountsToCall();
    void pots(bool withFlyingChips);
    void street();
    void showdown();
    void winners(const std::vector<poker::Share>& shares);
    /// Everything of the hand so far that the room variables do not hold.
    void catchUp(int user);

private:
    /// A command and its fields.
    using Message = std::pair<QString, QStringList>;

    [[nodiscard]] Message streetMessage(size_t boardCards) const;
    [[nodiscard]] Message potsMessage(bool withFlyingChips) const;
    [[nodiscard]] Message showdownMessage() const;
    void sendToAll(const Message& message) { _state.host.sendToAll(message.first, message.second); }
    void sendHoleCards(int seat);

    TableState& _state;
    RoomVariables _variables;
};

} // namespace sandbox::table
