#pragma once

#include "ui/View.h"

/// The top of the lobby: the own picture, name and level, the logo, and the chips.
class LobbyHeader : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString userId READ userId CONSTANT)
    /// These are empty until the player's record has come.
    Q_PROPERTY(QString name MEMBER _name NOTIFY refreshed)
    Q_PROPERTY(QString chips MEMBER _chips NOTIFY refreshed)
    Q_PROPERTY(QString level MEMBER _level NOTIFY refreshed)
    Q_PROPERTY(double levelProgress MEMBER _levelProgress NOTIFY refreshed)

public:
    [[nodiscard]] QString userId() const;
    void refresh();

signals:
    void profileTouched();
    void chipsTouched();
    void refreshed();

protected:
    void build() override;

private:
    QString _name;
    QString _chips;
    QString _level;
    double _levelProgress = 0;
};
