#include "lobby/OnlineCount.h"

namespace {
constexpr int FEWEST_SHOWN = 500;
}

void OnlineCount::build() {
    onMessage("rSPC", [this](const Fields& message) {
        _online = QString::number(std::max(message.integer(2), FEWEST_SHOWN));
        emit onlineChanged();
    });
    refresh();
}
