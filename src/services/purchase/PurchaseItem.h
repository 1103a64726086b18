#pragma once

#include "services/purchase/PurchaseManager.h"

/// One product to buy. The purchase goes on, and calls back, even when this object has gone.
class PurchaseItem {
public:
    using Done = std::function<void(const PurchaseItem& item, const PurchaseManager::Result& result)>;

    PurchaseItem(QString item_id, Done callback) : _item_id(std::move(item_id)), _callback(std::move(callback)) {}

    void purchase() const {
        PurchaseManager::Instance().purchase(
            _item_id, [item = *this](const PurchaseManager::Result& result) { call(item._callback, item, result); });
    }

private:
    QString _item_id;
    Done _callback;
};
