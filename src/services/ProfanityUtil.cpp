/*
 * Fetches the banned-word list, decodes it with the given key and keeps it for later calls that
 * mask a text.
 */
#include "services/ProfanityUtil.h"

#include "core/Log.h"
#include "core/TextSafety.h"
#include "platform/HttpClient.h"
#include "services/Kernel.h"

void ProfanityUtil::init(const QString& badwordListUrl, const QString& key) {
    ProfanityUtil& self = Instance();
    // A list that has arrived is kept, while a call after a failed download tries again.
    if (self._words)
        return;
    // The time makes the address differ from call to call, so an HTTP cache does not answer with
    // an older list.
    const QString url = badwordListUrl + "?time=" + QString::number(Kernel::wallClock().epochMs());
    Kernel::http().get(&self, url, [&self, key](const HttpReply& reply) {
        if (!reply.ok)
            return debugLog("ProfanityUtil: no banned-word list: " + reply.error);
        // Scrambled text holds zero bytes, at which the plain conversion would stop.
        self._words.emplace(CipherUtil::xorCipher(key, QString::fromUtf8(reply.body.data(), reply.body.size())));
    });
}

QString ProfanityUtil::makeStringSafe(const QString& inputString) {
    const auto& words = Instance()._words;
    return words ? words->mask(inputString) : inputString;
}
