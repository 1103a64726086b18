#pragma once

#include "social/profile/ProfileScreen.h"
#include "ui/lists/RecordModel.h"

/// One record of "rAL".
struct Achievement {
    Q_GADGET
    Q_PROPERTY(QString iconUrl MEMBER iconUrl CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString desc MEMBER desc CONSTANT)
    Q_PROPERTY(bool earned MEMBER earned CONSTANT)

public:
    QString iconUrl;
    QString name;
    QString desc;
    bool earned = false;
};

/// The ACHIEVEMENTS tab: every award, dimmed until it is earned. A tap shows what it is given for.
class AchievementsScreen : public ProfileScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QAbstractItemModel* achievements READ achievements CONSTANT)
    Q_PROPERTY(int selected MEMBER _selected NOTIFY selectionChanged)

public:
    using ProfileScreen::ProfileScreen;

    [[nodiscard]] QAbstractItemModel* achievements() { return &_achievements; }

public slots:
    void select(int row);

signals:
    void selectionChanged();

protected:
    void build() override;

private:
    void onList(const Fields& message);

    RecordModel<Achievement> _achievements;
    int _selected = -1;
    QMetaObject::Connection _waiting;
};
