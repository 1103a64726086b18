#pragma once

#include "ui/popups/Popup.h"

/// What today's bonus is made of. OK claims it; the cross leaves it unclaimed.
class State_DailyCash : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Base, club, days in a row and VIP.
    Q_PROPERTY(QStringList amounts MEMBER _amounts CONSTANT)
    /// The step of the ladder to highlight, from 0; negative for none.
    Q_PROPERTY(int day MEMBER _day CONSTANT)
    /// Last, daily and new. The first and the last are empty until the profile has come.
    Q_PROPERTY(QStringList totals MEMBER _totals NOTIFY totalsChanged)

public:
    State_DailyCash(double bonus_cash, double friend_cash, double in_row_cash, double total_bonus_cash,
                    double vip_bonus_cash, double daynumber);

public slots:
    void claim();

signals:
    void totalsChanged();

protected:
    void build() override;

private:
    void onProfile(const Fields& message);

    const double _total;
    QStringList _amounts;
    int _day;
    QStringList _totals;
};
