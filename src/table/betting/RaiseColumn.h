#pragma once

/// The arithmetic of the raise picker: a column whose height stands for the amount. Heights are parts of the full
/// column, which is all in.
class RaiseColumn {
public:
    /// Without a small blind it steps by 1.
    RaiseColumn(double minAmount, double maxAmount, double smallBlindAmount);

    [[nodiscard]] double currentAmount() const { return _amount; }
    [[nodiscard]] bool goingAllIn() const { return _allIn; }
    [[nodiscard]] double height() const { return _height; }
    [[nodiscard]] double maximum() const { return _max; }
    [[nodiscard]] double heightOf(double amount) const { return _max > 0 ? amount / _max : 1; }

    void dragTo(double height);
    void stepUp();
    void stepDown();

private:
    void step(double amount);
    void takeAmountAt(double height);
    void goAllIn();

    double _min;
    double _max;
    double _step;
    double _amount;
    double _height;
    bool _allIn = false;
};
