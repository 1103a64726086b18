#pragma once

#include "signin/ChoiceScreen.h"
#include "ui/StateId.h"

/// Offers the social network and a guest account, and asks the web server whether logins are open.
class State_LogIn : public ChoiceScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool ready MEMBER _ready NOTIFY readyChanged)
    Q_PROPERTY(bool offersGuest READ offersGuest CONSTANT)

public:
    [[nodiscard]] bool offersGuest() const;

public slots:
    void chooseGuest();
    void chooseSocialNetwork();

signals:
    void readyChanged();

protected:
    void build() override;

private:
    void passGate(StateId target);

    bool _ready = false;
};
