#pragma once

#include "ui/View.h"

/// The panel with the shoot-out and the two jackpots. It is a child of the lobby or the table, which shows and hides
/// it. It lies over the whole stage, so the owner's feature button keeps its coordinates when it is moved inside.
class Popup_FeatureMenu : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int desiredWidth MEMBER _desired_w CONSTANT)
    Q_PROPERTY(int lineThickness READ lineThickness CONSTANT)
    Q_PROPERTY(QQuickItem* shootOut MEMBER _shootOut CONSTANT)
    Q_PROPERTY(QQuickItem* jackpot MEMBER _jackpot CONSTANT)
    Q_PROPERTY(QQuickItem* vipJackpot MEMBER _vipJackpot CONSTANT)

public:
    explicit Popup_FeatureMenu(int desired_w) : _desired_w(desired_w) { deferLookUntilShown(); }

    [[nodiscard]] static int lineThickness();

protected:
    void build() override;

private:
    int _desired_w;
    QQuickItem* _shootOut = nullptr;
    QQuickItem* _jackpot = nullptr;
    QQuickItem* _vipJackpot = nullptr;
};
