#include "bench/client/Popups.h"

#include "signin/connection/Popup_Connect.h"
#include "signin/connection/State_Disconnected.h"
#include "ui/popups/Notice.h"
#include "ui/popups/Popup_Confirm.h"

namespace bench {

QList<std::pair<QString, std::function<Popup*()>>> everyPopup() {
    return {
        {"question", [] { return new Popup_Confirm("Are you sure you want to leave the room?"); }},
        {"message", [] { return new State_IncomingMessage; }},
        {"connection", [] { return new Popup_Connect; }},
        {"lost connection", [] { return new State_Disconnected; }},
    };
}

} // namespace bench
