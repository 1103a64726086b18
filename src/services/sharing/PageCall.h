#pragma once

#include "core/Callback.h"
#include "platform/PageBridge.h"
#include "services/Kernel.h"

/// Calls a function of the hosting page, which answers through `callbackName`. Without a page it does nothing.
inline void callPage(const QString& function, const QVariantList& arguments, const QString& callbackName,
                     const PageBridge::Answer& callback) {
    PageBridge* page = Kernel::platform().pageBridge;
    if (!page)
        return;
    page->addCallback(callbackName, [callback](const QVariant& answer) { call(callback, answer); });
    page->call(function, arguments);
}
