#pragma once

#include <QVariant>

#include <functional>

/// The scripts of a web page that hosts the client.
class PageBridge {
public:
    using Answer = std::function<void(const QVariant&)>;

    virtual ~PageBridge() = default;
    /// Lets the page call back under this name, in place of whatever had the name before.
    virtual void addCallback(const QString& name, Answer callback) = 0;
    virtual void call(const QString& function, const QVariantList& arguments) = 0;
};
