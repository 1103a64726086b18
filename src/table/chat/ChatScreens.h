/*
 * Presents the two chat logs as views. The player's view reports typing, finished lines and chosen
 * phrases by signals and leaves sending to its listener, while the dealer's view only exposes its
 * log.
 */
#pragma once

#include "table/chat/TableLog.h"
#include "ui/View.h"

class CoreTextInput;

/// The PLAYER CHAT tab: the chat log, the quick phrases and the line input.
class PlayerChatScreen : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QAbstractItemModel* log MEMBER _log CONSTANT)
    Q_PROPERTY(QStringList phrases READ phrases CONSTANT)

public:
    // Only the address is kept, so the log must outlive the screen.
    explicit PlayerChatScreen(PlayerChatList& log) : _log(&log) {}

    [[nodiscard]] QStringList phrases() const;
    [[nodiscard]] CoreTextInput& textInput() const;

signals:
    void typingBegan();
    void lineTyped(const QString& line);
    void phraseChosen(const QString& phrase);

protected:
    void start() override;

private:
    void finishLine();

    QAbstractItemModel* _log;
};

/// The DEALER CHAT tab.
class DealerChatScreen : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QAbstractItemModel* log MEMBER _log CONSTANT)

public:
    explicit DealerChatScreen(DealerList& log) : _log(&log) {}

private:
    QAbstractItemModel* _log;
};
