#pragma once

#include "sandbox/table/Table.h"
#include "support/Journey.h"

/// A journey that goes to a table of the sandbox.
class TableJourney : public Journey {
protected:
    /// Signs in if need be and opens the table of this name as a spectator. No hand is dealt until `deal`.
    void joinTable(const QString& name = "Camden", const QString& zone = "London");
    /// Takes a free seat of a cash table through the cashier, with the button that has this caption.
    void sitDown(const QString& buyIn = "CUSTOM BUY IN:");
    /// Lets exactly one hand begin.
    void deal(const sandbox::StackedDeck& deck = {});
    /// Fails the test when the condition does not come true.
    void until(const std::function<bool()>& condition);

    [[nodiscard]] sandbox::Table& table() { return *sandbox().table(sandbox().roomOf(me.id)); }
    /// -1 while standing.
    [[nodiscard]] int mySeat();
    /// Sends a message of the room's extension, which gets its room id here, and lets it arrive.
    void push(QStringList message);

    /// The texts, or the textures, that are in sight inside the item of this name.
    [[nodiscard]] QStringList textsIn(const QString& objectName);
    [[nodiscard]] QStringList artIn(const QString& objectName);
};
