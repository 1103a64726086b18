#pragma once

#include <QJsonValue>
#include <QRandomGenerator>
#include <QStringList>

/// Spoils real frames the way a broken or malicious server might.
class Mutator {
public:
    /// Markup in the spoilt texts points at `trapUrl`, which nothing may ever fetch.
    Mutator(QRandomGenerator& random, const QString& trapUrl);

    [[nodiscard]] QString spoilFrame(const QString& frame);
    /// A body of the web server's: JSON, a form or plain text.
    [[nodiscard]] QString spoilReply(const QString& reply);

private:
    /// Drops or replaces some of the fields packed in a text.
    [[nodiscard]] QString spoilText(const QString& text);
    [[nodiscard]] QJsonValue spoil(const QJsonValue& value);
    [[nodiscard]] QString poison();
    [[nodiscard]] bool oneIn(int n) { return _random.bounded(n) == 0; }

    QRandomGenerator& _random;
    QStringList _poisons;
};
