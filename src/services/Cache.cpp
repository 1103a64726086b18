/*
 * Keeps avatar addresses with their time of storing, and card pointers by name, in one shared
 * instance. Storing and reading go through inUse, which keeps a timed sweep going that deletes old
 * addresses and leaves the cards alone.
 */
#include "services/Cache.h"

#include "core/Log.h"
#include "services/Kernel.h"

namespace {
constexpr qsizetype CARDS_IN_A_DECK = 52;
}

Cache& Cache::inUse() {
    Cache& cache = Instance();
    if (!cache._sweep.running())
        cache._sweep = Kernel::wallClock().every(&cache, ONE_HOUR, [&cache] { cache.sweep(); });
    return cache;
}

void Cache::sweep() {
    const qint64 limit = Kernel::wallClock().now() - ONE_HOUR;
    // Age is checked here and not on reading, so an address can live for almost two periods: one
    // stored 1 ms after a sweep is just too young for the next.
    _avatarUrls.removeIf([limit](const auto& entry) { return entry.value().timeCreated <= limit; });
}

void Cache::StoreAvatarURL(const QString& id, const QString& url) {
    auto& urls = inUse()._avatarUrls;
    if (!id.isEmpty() && !url.isEmpty() && !urls.contains(id))
        urls.insert(id, {url, Kernel::wallClock().now()});
}

QString Cache::GetAvatarURL(const QString& id) {
    return inUse()._avatarUrls.value(id).value;
}

void Cache::ClearAvatarURL(const QString& id) {
    inUse()._avatarUrls.remove(id);
}

void Cache::ClearAvatarURLs() {
    Instance()._avatarUrls.clear();
}

void Cache::StoreCard(const QString& name, QObject* card) {
    auto& cards = inUse()._cards;
    if (!card)
        return;
    cards.insert(name, card);
    // Storing a known name again replaces its entry, so only a 53rd different name gets here. It
    // is logged, and nothing is evicted.
    if (cards.size() > CARDS_IN_A_DECK)
        debugLog("Repeat Cards being cached");
}

void Cache::ClearCards() {
    Instance()._cards.clear();
}
