#include "social/inbox/BigMessageScreen.h"

#include "services/Kernel.h"
#include "social/inbox/State_MessageCenter.h"

QString BigMessageScreen::CheckMessageForHyperlink(QString text) {
    static const QRegularExpression address(R"((?<!\S)((?:(?:ftp|http)s?://|www\.)[-a-zA-Z0-9@:%_+.~#?&/=]+))");
    return text.replace(address, R"(<a href="\1">\1</a>)");
}

void BigMessageScreen::onClickClose() {
    _center.showInbox();
}

// To the server, deleting a message that has been read is accepting it.
void BigMessageScreen::onClickDelete() {
    sendToZone("sMA", {{"id", _message.id}});
    _center.showInbox();
}

void BigMessageScreen::OnHTMLLinkClick(const QString& address) {
    Kernel::launchURL(address.startsWith("www.") ? "https://" + address : address);
}
