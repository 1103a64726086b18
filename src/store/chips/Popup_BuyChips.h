#pragma once

#include "ui/popups/Popup.h"

class ScreenNavigator;

/// The chip store: the deals, and then the screens that see one purchase through.
class Popup_BuyChips : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QQuickItem* screenNav READ screenNav CONSTANT)
    /// False from the moment a purchase starts.
    Q_PROPERTY(bool closable MEMBER _closable NOTIFY closableChanged)

public:
    static constexpr QLatin1String SCREEN_DEALS{"deals"};
    static constexpr QLatin1String SCREEN_PROCESSING{"processing"};
    static constexpr QLatin1String SCREEN_CONFIRMATION{"confirmation"};
    static constexpr QLatin1String SCREEN_FAIL{"fail"};

    /// The callback is called when a purchase is confirmed to the player.
    explicit Popup_BuyChips(Callback successCallBack = {}) : _successCallBack(std::move(successCallBack)) {}

    [[nodiscard]] QQuickItem* screenNav() const;

signals:
    void closableChanged();

protected:
    void build() override;
    void start() override;

private:
    void buy(const QString& productId);

    Callback _successCallBack;
    ScreenNavigator* _screenNav = nullptr;
    bool _closable = true;
};
