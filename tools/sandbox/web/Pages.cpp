/*
 * Serves the fixed pages and small data files that need no player. pageEndpoints maps each path,
 * written without a leading slash, to its method and to a function that builds the reply.
 */
#include "sandbox/web/Endpoints.h"

namespace sandbox::web {
namespace {

// Both texts go into the markup unescaped, so they have to be valid HTML themselves.
Reply page(const char* title, const char* text) {
    return {QString("<!doctype html><title>%1</title><h1>%1</h1><p>%2</p>").arg(title, text).toUtf8(), "text/html"};
}

Reply home(const Call&) {
    return page("Velmar Poker sandbox", "The local servers are running.");
}

Reply privacy(const Call&) {
    return page("Privacy policy", "The sandbox keeps everything on this computer.");
}

Reply fanPage(const Call&) {
    return page("Velmar Poker", "This stands in for the game's page at the social network.");
}

Reply policy(const Call&) {
    return {"<?xml version=\"1.0\"?><cross-domain-policy/>", "text/xml"};
}

Reply version(const Call&) {
    return Reply::json({{"android", LATEST_VERSION}, {"ios", LATEST_VERSION}});
}

Reply bannedWords(const Call& call) {
    const QString& key = call.world.options.xorKey;
    QString list = QStringList{"badword", "damn", "idiot", "moron", "scumbag", "stupid"}.join("\r\n");
    // The key repeats along the list, line breaks included, and applying it a second time restores
    // the text. The test for an empty key also keeps the modulo from dividing by zero.
    for (qsizetype i = 0; i < list.size() && !key.isEmpty(); ++i)
        list[i] = QChar(list[i].unicode() ^ key[i % key.size()].unicode());
    return {list.toUtf8()};
}

} // namespace

Endpoints pageEndpoints() {
    return {{"", {Endpoint::Get, home}},
            {"privacy", {Endpoint::Get, privacy}},
            {"social/page", {Endpoint::Get, fanPage}},
            {"crossdomain.xml", {Endpoint::Get, policy}},
            {"banned_words.list", {Endpoint::Get, bannedWords}},
            {"getVersionNumber.php", {Endpoint::Post, version}}};
}

} // namespace sandbox::web
