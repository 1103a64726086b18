#pragma once

#include "ui/popups/Banner.h"

/// A win as it is shown at the table. It is built like `State_JackpotWin`, but shows the message alone.
class JackpotWinnerBar : public Banner {
public:
    explicit JackpotWinnerBar(const QString& /*uid*/, QString message = "ENTER TEXT", const QString& /*heading*/ = {})
        : Banner(std::move(message), "_sans") {}

    void onCross() override { onTimerComplete(); }
};
