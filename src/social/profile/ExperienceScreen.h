#pragma once

#include "social/profile/ProfileScreen.h"
#include "ui/lists/RecordModel.h"

/// How often the player won with one kind of hand, and the experience that kind is worth.
struct HandKindRecord {
    Q_GADGET
    Q_PROPERTY(QString picture MEMBER picture CONSTANT)
    Q_PROPERTY(int wins MEMBER wins CONSTANT)
    Q_PROPERTY(int xp MEMBER xp CONSTANT)

public:
    QString picture;
    int wins = 0;
    int xp = 0;
};

/// The EXPERIENCE tab: the player's place on the ladder of levels, over one tile for each winning kind of hand.
class ExperienceScreen : public ProfileScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList captions READ captions NOTIFY captionsChanged)
    /// Column by column.
    Q_PROPERTY(QAbstractItemModel* tiles READ tiles CONSTANT)

public:
    using ProfileScreen::ProfileScreen;

    [[nodiscard]] QStringList captions() const {
        return {"CURRENT EXP: " + _total, "EXP LEVEL: " + _level, "LEVEL UP AT: " + _nextLevelAt};
    }
    [[nodiscard]] QAbstractItemModel* tiles() { return &_tiles; }

signals:
    void captionsChanged();

protected:
    void build() override;

private:
    void onPlayer(const Fields& message);
    void onStatistics(const Fields& message);

    QString _total;
    QString _level;
    QString _nextLevelAt;
    RecordModel<HandKindRecord> _tiles;
};
