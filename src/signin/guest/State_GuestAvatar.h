#pragma once

#include "signin/ChoiceScreen.h"

/// The second of a new guest's two screens: the picture. OKAY creates the account and signs in.
class State_GuestAvatar : public ChoiceScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The pictures' addresses; avatar n is entry n - 1.
    Q_PROPERTY(QStringList pictures MEMBER _pictures NOTIFY picturesChanged)
    Q_PROPERTY(bool loading MEMBER _loading NOTIFY picturesChanged)
    /// 0 while there is none.
    Q_PROPERTY(int selected MEMBER _selected NOTIFY choiceChanged)
    Q_PROPERTY(bool signingIn MEMBER _signingIn NOTIFY choiceChanged)

public:
    /// The addresses for a reply of "mobile/get_guest_avatars.php".
    [[nodiscard]] static QStringList picturesFor(const HttpReply& count);

public slots:
    void select(int number);
    void confirm();

signals:
    void picturesChanged();
    void choiceChanged();

protected:
    void build() override;

private:
    QStringList _pictures;
    bool _loading = true;
    int _selected = 0;
    bool _signingIn = false;
};
