#pragma once

#include "ui/View.h"

/// Signs in a player who already has a way to. All that shows is the connection popup.
class State_Connect : public View {
protected:
    void build() override;

private:
    void onVersionReply(const HttpReply& reply);
    void showProgress();
};
