/*
 * Maps tab positions to zone names and back through one table. A press only announces the zone;
 * the selected index moves when showZone is called with it.
 */
#include "lobby/rooms/RoomListTabs.h"

namespace {

struct Tab {
    const char* label;
    const char* zone;
};
constexpr Tab TABS[] = {{"Hold'em", "London"}, {"Tournament", "SitNGo"},  {"Underworld", "Las Vegas"},
                        {"Fast", "Atlanta"},   {"Heads Up", "Hong Kong"}, {"All-In Fold", "Monte Carlo"}};

} // namespace

QStringList RoomListTabs::labels() const {
    QStringList labels;
    for (const Tab& tab : TABS)
        labels << tab.label;
    return labels;
}

void RoomListTabs::showZone(const QString& zone) {
    const Tab* tab = std::ranges::find_if(TABS, [&](const Tab& each) { return zone == each.zone; });
    // "SitNGo" is found at the second entry, which gives index 1.
    _selectedIndex = tab == std::end(TABS) ? -1 : static_cast<int>(tab - TABS);
    emit selectionChanged();
}

void RoomListTabs::choose(int index) {
    if (index != _selectedIndex)
        emit zoneChosen(TABS[index].zone);
}
