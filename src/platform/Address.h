#pragma once

#include <QHostAddress>
#include <QUrl>

/// Which addresses the client may talk to.
namespace Address {

[[nodiscard]] inline bool isLoopback(const QString& host) {
    return host == "localhost" || QHostAddress(host).isLoopback();
}

/// Anything over TLS; plain HTTP only on this machine.
[[nodiscard]] inline bool mayFetch(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == "https" || (url.scheme() == "http" && isLoopback(url.host())));
}

/// Web and ftp addresses only: the system would hand any other scheme to some other program.
[[nodiscard]] inline bool mayBrowse(const QUrl& url) {
    static const QStringList schemes = {"https", "http", "ftps", "ftp"};
    return url.isValid() && !url.host().isEmpty() && schemes.contains(url.scheme());
}

} // namespace Address
