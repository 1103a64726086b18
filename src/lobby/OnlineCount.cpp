#include "lobby/OnlineCount.h"

namespace {
constexpr int FEWEST_SHOWN = 500;
}

void OnlineCount::build() {
    onMessage("rSPC", [this](const Fields& message) {
        // A count that is not a number is shown as the least, like a low one.
        const double count = message.number(2);
        _online = Convert::toText(count >= FEWEST_SHOWN ? count : FEWEST_SHOWN);
        emit onlineChanged();
    });
    refresh();
}
