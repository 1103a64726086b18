#pragma once

#include "sandbox/web/Call.h"

/// The web server's endpoints. Each feature's file lists the paths that it answers.
namespace sandbox::web {

struct Endpoint {
    enum Method { Get, Post };

    Method method;
    Reply (*answer)(const Call&);
};

using Endpoints = QMap<QString, Endpoint>;

Endpoints pageEndpoints();
Endpoints sessionEndpoints();
Endpoints storeEndpoints();
Endpoints supportEndpoints();

/// Nothing when the path is not that of a picture the game has.
[[nodiscard]] std::optional<Reply> picture(const World& world, const QString& path);
/// The guest avatar that an address shows, or 0 for the picture at the social network. Throws a Violation otherwise.
[[nodiscard]] int avatarAt(const QString& address);

} // namespace sandbox::web
