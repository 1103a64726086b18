#pragma once

#include "rewards/features/FeatureTicker.h"

/// The prize of one jackpot, which grows every second until its period is over.
class ProgressiveJackpot : public FeatureTicker {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool vip READ isVip CONSTANT)

public:
    /// The server's countdown ids.
    static constexpr int STANDARD = 1;
    static constexpr int VIP = 2;

    explicit ProgressiveJackpot(int countdownId) : _countdownId(countdownId) {}

    [[nodiscard]] QString text() const override;
    [[nodiscard]] bool isVip() const { return _countdownId == VIP; }

protected:
    void build() override;
    void onTick() override;

private:
    void ask() const;
    void onPeriod(const Fields& message);

    const int _countdownId;
    qint64 _secondsLeft = 0;
    /// Nothing before the first answer.
    std::optional<double> _amount;
    double _amountPerSecond = 0;
    int _reAsks = 0;
};
