#pragma once

#include "social/RankedPlayer.h"
#include "ui/View.h"
#include "ui/lists/RecordModel.h"

/// The lobby's box of the buddies who are online, with the way to their tables. It asks once, and then on request.
class OnlineFriendsList : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QAbstractItemModel* friends READ friends CONSTANT)
    /// -1 while there is none.
    Q_PROPERTY(int selected MEMBER _selected NOTIFY selectionChanged)

public:
    [[nodiscard]] QAbstractItemModel* friends() { return &_friends; }

public slots:
    void requestFriendList();
    void select(int row);
    void joinRoom();

signals:
    void selectionChanged();

protected:
    void build() override;

private:
    void onList(const Fields& message);

    RecordModel<RankedPlayer> _friends;
    int _selected = -1;
};
