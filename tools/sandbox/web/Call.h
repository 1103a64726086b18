#pragma once

#include "sandbox/world/Wire.h"
#include "sandbox/world/World.h"

namespace sandbox::web {

using Form = QMap<QString, QString>;

/// Throws a Violation for a body that is not properly form-encoded.
[[nodiscard]] Form decodeForm(const QByteArray& body);

/// The answer to a web request.
struct Reply {
    QByteArray body;
    QByteArray type = "text/plain; charset=utf-8";
    int status = 200;

    static Reply json(const QJsonObject& object);
    static Reply form(const Form& form);
};

/// One request to an endpoint. Reading a field that is missing throws a Violation.
struct Call {
    World& world;
    Form form;

    [[nodiscard]] QString field(const QString& name) const;
    /// The player whose database id the field holds.
    [[nodiscard]] Account& player(const QString& name) const;
    /// Throws a Violation unless the field "hash" is the digest of this text under the client's hash constant.
    void checkDigest(const QString& text) const;
};

} // namespace sandbox::web
