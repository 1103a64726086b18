#pragma once

#include "ui/View.h"

/// One "sADM" push.
struct AdminMessage {
    QString title;
    QString content;
    QString type;
    QString toID;
    Fields data;

    [[nodiscard]] static AdminMessage read(const Fields& message);
};

/// Turns the server's own pushes into what the player sees. The lobby and the table each add one as a child;
/// it draws nothing but the jackpot banners that it hosts.
class AdminMessageHandler : public View {
public:
    void ShowMessage(const AdminMessage& message);

protected:
    void build() override;

private:
    void showJackpot(const Fields& win);
};
