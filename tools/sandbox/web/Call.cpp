/*
 * Turns form-encoded bodies into maps of names and values and back, and gives endpoints checked
 * access to the fields. Malformed or missing input ends in a Violation, so an endpoint can use
 * what it gets without testing for absence.
 */
#include "sandbox/web/Call.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUrl>

namespace sandbox::web {
namespace {

QString md5(const QString& text) {
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

QString decode(QByteArray text) {
    static const QRegularExpression stray(R"([^\w.~*+%-]|%(?![[:xdigit:]]{2}))");
    if (QString::fromLatin1(text).contains(stray))
        throw Violation{"the form is not percent-encoded"};
    // Plus signs become blanks before percent-decoding; the other way round, an encoded %2B would
    // end up as a blank too.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
}

} // namespace

Form decodeForm(const QByteArray& body) {
    Form form;
    if (body.isEmpty())
        return form;
    for (const QByteArray& pair : body.split('&')) {
        // An empty value as in "a=" passes, but a stray & leaves an empty pair and is refused. A
        // repeated name keeps its last value.
        const QByteArrayList nameAndValue = pair.split('=');
        if (nameAndValue.size() != 2)
            throw Violation{"the form is not made of name=value pairs"};
        form.insert(decode(nameAndValue[0]), decode(nameAndValue[1]));
    }
    return form;
}

Reply Reply::json(const QJsonObject& object) {
    return {jsonText(object).toUtf8(), "application/json"};
}

Reply Reply::form(const Form& form) {
    QByteArrayList pairs;
    for (const auto& [name, value] : form.asKeyValueRange())
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return {pairs.join('&'), "application/x-www-form-urlencoded"};
}

QString Call::field(const QString& name) const {
    if (!form.contains(name))
        throw Violation{name + " is missing"};
    return form[name];
}

Account& Call::player(const QString& name) const {
    Account* account = world.accounts.find(field(name));
    if (!account || account->bot)
        throw Violation{name + " names no player"};
    return *account;
}

void Call::checkDigest(const QString& text) const {
    const QString& key = world.options.loginHash;
    // The digest is compared as lowercase hex, so an uppercase one fails.
    if (field("hash") != md5(md5(text + key) + key))
        throw Violation{"the digest is wrong"};
}

} // namespace sandbox::web
