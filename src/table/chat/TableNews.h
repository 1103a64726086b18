#pragma once

#include "ui/View.h"

struct TableFacts;

/// Writes into the dealer's log what happens beside the hand: comings and goings, rewards, promotions and gifts.
class TableNews : public View {
public:
    explicit TableNews(TableFacts& table) : _table(table) {}

protected:
    void build() override;

private:
    void onSeatNews(const QString& command, const QString& text);
    void onLeft(const Fields& message);
    void onPromotion(const Fields& message);
    void onGiftBought(const Fields& message);
    void writeReward(const QString& reward, const QString& reason);
    void write(const QString& plainText);

    TableFacts& _table;
};
