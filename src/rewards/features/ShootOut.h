#pragma once

#include "rewards/features/FeatureTicker.h"

/// The countdown to the next free prize, which turns into CLAIM NOW. It hands its seconds on to the next screen's.
class ShootOut : public FeatureTicker {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool claimable READ isClaimable NOTIFY shownChanged)

public:
    [[nodiscard]] QString text() const override;
    [[nodiscard]] bool isClaimable() const { return _phase == Phase::Claimable; }

public slots:
    void claimNow();

signals:
    void tick();
    void started();
    void ended();
    void claim();
    void redeemed();

protected:
    void build() override;
    void release() override;
    void onTick() override;

private:
    enum class Phase { WaitingForServer, Counting, Claimable };

    void startCountdown(int seconds);
    void stopCountdown(Phase next);
    void onWin(const Fields& message);

    Phase _phase = Phase::WaitingForServer;
    /// Nothing before the first countdown.
    std::optional<int> _secondsLeft;
};
