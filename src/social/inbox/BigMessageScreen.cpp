/*
 * Shows one message as markup and handles presses on its links. The press, release and hover slots
 * record an address and let setActiveLink() choose the coloured one, which makes markup() run
 * again through markupChanged. Closing and deleting both hand control back to the message center's
 * inbox.
 */
#include "social/inbox/BigMessageScreen.h"

#include "services/Kernel.h"
#include "social/inbox/State_MessageCenter.h"

QString BigMessageScreen::CheckMessageForHyperlink(QString text) {
    // The lookbehind accepts an address only at the start of the text or after white space. One
    // inside the quotes of an existing href is therefore not wrapped a second time.
    static const QRegularExpression address(R"((?<!\S)((?:(?:ftp|http)s?://|www\.)[-a-zA-Z0-9@:%_+.~#?&/=]+))");
    return text.replace(address, R"(<a href="\1">\1</a>)");
}

QString BigMessageScreen::markup() const {
    static constexpr auto ACTIVE_LINK_COLOUR = "#004499";
    QString markup = CheckMessageForHyperlink(_message.text.value_or(""));
    if (!_active.isEmpty()) {
        const QString link = QString(R"(<a href="%1">%1</a>)").arg(_active);
        // The search text must match what CheckMessageForHyperlink writes, character for
        // character, or the active link keeps its ordinary colour.
        markup.replace(link,
                       QString(R"(<a href="%1"><font color="%2">%1</font></a>)").arg(_active, ACTIVE_LINK_COLOUR));
    }
    return markup;
}

void BigMessageScreen::pressLink(const QString& address) {
    _pressed = address;
    setActiveLink();
}

void BigMessageScreen::releaseLink(const QString& address) {
    // Emptying _pressed first lets the colour fall back to the hovered link. A release on another
    // address, or on none, opens nothing.
    const QString pressed = std::exchange(_pressed, {});
    setActiveLink();
    if (!address.isEmpty() && address == pressed)
        OnHTMLLinkClick(address);
}

void BigMessageScreen::hoverLink(const QString& address) {
    _hovered = address;
    setActiveLink();
}

void BigMessageScreen::setActiveLink() {
    // A pressed link outranks a hovered one, and the signal is sent only when the result changes.
    if (const QString& active = _pressed.isEmpty() ? _hovered : _pressed; active != _active) {
        _active = active;
        emit markupChanged();
    }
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
