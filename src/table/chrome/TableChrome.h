#pragma once

#include "ui/View.h"

class LeaderboardDrawer;
class Popup_Chat;
class Popup_LeaveOptions;
class Seating;
class State_Options;
struct TableFacts;

/// The buttons around the felt, the panels that they open, and the back key.
class TableChrome : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool satOut READ isSatOut NOTIFY changed)
    Q_PROPERTY(bool leaveMenuOpen READ isLeaveMenuOpen NOTIFY changed)
    Q_PROPERTY(bool chatOpen READ isChatOpen NOTIFY changed)
    Q_PROPERTY(bool featureMenuOpen MEMBER _featureMenuOpen NOTIFY changed)
    Q_PROPERTY(bool chatEnabled MEMBER _chatEnabled NOTIFY changed)
    /// Empty until the player's chips have been reported at this table.
    Q_PROPERTY(QString bankText MEMBER _bankText NOTIFY changed)

public:
    /// The panels open on `screen`, above everything else.
    TableChrome(View& screen, TableFacts& table, Seating& seating)
        : _screen(screen), _table(table), _seating(seating) {}

    [[nodiscard]] bool isSatOut() const;
    [[nodiscard]] bool isLeaveMenuOpen() const { return _leaveOptions != nullptr; }
    [[nodiscard]] bool isChatOpen() const;

    void closeChatForTurn();
    /// Last of the table's pieces, once the table has announced itself to the server.
    void addFeatureMenu();

public slots:
    void leaveOptionsButtonTriggered();
    void leaderBoardTriggered();
    void chatButtonTriggered();
    void featureButtonTriggered();
    void buyChipsButtonTriggered();
    void settingsButtonTriggered();

signals:
    void phraseSent(const QString& phrase);
    void changed();

protected:
    void build() override;
    void start() override;

private:
    void refresh();
    void onTouch(QPointF point);
    void keyPressed();
    /// Each says whether it had anything to close.
    bool backOutOfPopup();
    bool closeLeaveOptions();
    bool closeFeatureMenu();
    bool closeSettingsOptions();
    void closeChat();
    void onSitAndGoOver(const Fields& message);

    View& _screen;
    TableFacts& _table;
    Seating& _seating;
    Popup_LeaveOptions* _leaveOptions = nullptr;
    State_Options* _settingsOptions = nullptr;
    // Built when they are first opened, and kept.
    LeaderboardDrawer* _leaderboard = nullptr;
    Popup_Chat* _chatOptions = nullptr;
    QQuickItem* _featureMenu = nullptr;
    QQuickItem* _featureButton = nullptr;
    bool _featureMenuOpen = false;
    bool _chatEnabled = true;
    QString _bankText;
};
