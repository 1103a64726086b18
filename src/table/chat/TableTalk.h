#pragma once

#include "ui/View.h"

class Seats;
class SpeechBubble;
struct TableFacts;
struct User;

/// Brings what is said in the room into the chat log, and into a bubble over the speaker's seat.
class TableTalk : public View {
public:
    TableTalk(TableFacts& table, const Seats& seats) : _table(table), _seats(seats) {}

    /// Shows the player's quick phrase without waiting for the server.
    void showOwnPhrase(const QString& phrase);

protected:
    void build() override;

private:
    void onPublicMessage(const User& sender, const QString& message);
    [[nodiscard]] SpeechBubble& bubbleOf(int seat);

    TableFacts& _table;
    const Seats& _seats;
    bool _isAdmin = false;
    /// By table position, since bubbles do not turn with the seats. Each is built when it is first needed.
    QHash<int, SpeechBubble*> _userSpeech;
};
