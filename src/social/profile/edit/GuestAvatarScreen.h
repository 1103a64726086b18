#pragma once

#include "social/profile/ProfileScreen.h"

/// Lets the player choose another picture: one of the house's, or the one they have on the social network.
class GuestAvatarScreen : public ProfileScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The addresses of the pictures from `firstNumber` on. Number 0 is the social network's.
    Q_PROPERTY(QStringList pictures MEMBER _pictures NOTIFY picturesChanged)
    Q_PROPERTY(int firstNumber READ firstNumber CONSTANT)
    Q_PROPERTY(bool loading MEMBER _loading NOTIFY picturesChanged)
    /// A picture's number; -1 while there is none.
    Q_PROPERTY(int selected MEMBER _selected NOTIFY selectionChanged)

public:
    using ProfileScreen::ProfileScreen;

    [[nodiscard]] static int firstNumber();

public slots:
    void select(int number);
    void confirm();

signals:
    void picturesChanged();
    void selectionChanged();

protected:
    void build() override;

private:
    void offer(const QStringList& guestPictures);
    void onSaved(const QString& url);

    QStringList _pictures;
    bool _loading = true;
    int _selected = -1;
};
