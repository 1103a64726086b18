#pragma once

#include "social/profile/ProfileScreen.h"
#include "ui/lists/RecordModel.h"

/// One entry of a page of buddies.
struct Buddy {
    Q_GADGET
    Q_PROPERTY(QString dbid MEMBER dbid CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)

public:
    QString dbid;
    QString name;
};

/// The BUDDIES tab: the player's buddies, a page at a time. One can be looked at, and on the own profile removed.
class BuddyListScreen : public ProfileScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QAbstractItemModel* buddies READ buddies CONSTANT)
    Q_PROPERTY(bool loading MEMBER _loading NOTIFY pageChanged)
    Q_PROPERTY(bool hasPreviousPage MEMBER _hasPreviousPage NOTIFY pageChanged)
    Q_PROPERTY(bool hasNextPage MEMBER _hasNextPage NOTIFY pageChanged)
    /// -1 while there is none.
    Q_PROPERTY(int selected MEMBER _selected NOTIFY selectionChanged)

public:
    using ProfileScreen::ProfileScreen;

    [[nodiscard]] QAbstractItemModel* buddies() { return &_buddies; }
    void closePopup() override;

public slots:
    void turnPage(int step);
    void select(int row);
    void viewProfile();
    void remove();

signals:
    void pageChanged();
    void selectionChanged();

protected:
    void build() override;

private:
    void showPage(bool hasPreviousPage, bool hasNextPage);

    RecordModel<Buddy> _buddies;
    bool _loading = true;
    bool _hasPreviousPage = false;
    bool _hasNextPage = false;
    int _selected = -1;
};
