/*
 * Cuts markup into tags and the text between them, with one pattern for both entry points. The
 * plain reading keeps just the decoded text and line breaks. The sanitized form escapes the text
 * again and copies no tag: it writes its own from the name and the one attribute it reads, and a
 * stack of open names keeps the result balanced.
 */
#include "core/Markup.h"

#include <QHash>
#include <QRegularExpression>

namespace {

QString decodeEntities(const QString& text) {
    static const QRegularExpression entity("&(#[0-9]{1,6}|[a-z]{2,4});");
    static const QHash<QString, char32_t> named = {{"amp", U'&'},  {"lt", U'<'},    {"gt", U'>'},
                                                   {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00a0'}};
    QString decoded;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : entity.globalMatch(text)) {
        const QString name = match.captured(1);
        const char32_t code = name.startsWith(u'#') ? name.mid(1).toUInt() : named.value(name);
        // An unknown name gives 0 and stays as written, because `done` does not move. Decoding is
        // a single pass: "&amp;lt;" becomes "&lt;" and goes no further.
        if (code == 0 || QChar::isSurrogate(code))
            continue;
        decoded += text.sliced(done, match.capturedStart() - done) + QString::fromUcs4(&code, 1);
        done = match.capturedEnd();
    }
    return decoded + text.sliced(done);
}

QString plain(const QString& text) {
    // Decoding first keeps an entity from being escaped twice, and the break goes in last or it
    // would be escaped itself.
    return decodeEntities(text).toHtmlEscaped().replace(u'\n', "<br>");
}

QString openingTag(const QString& name, const QString& attributes) {
    constexpr auto anyCase = QRegularExpression::CaseInsensitiveOption;
    static const QRegularExpression colour(R"(\bcolor\s*=\s*["']?(?:#|0x)?([0-9a-f]{6})\b)", anyCase);
    // Whichever quoting is used, the branch reset puts the address in group 1; without a match it
    // is empty.
    static const QRegularExpression href(R"re(\bhref\s*=\s*(?|"([^"]*)"|'([^']*)'|(\S+)))re", anyCase);

    if (const auto match = colour.match(attributes); name == "font" && match.hasMatch())
        return "<font color=\"#" + match.captured(1) + "\">";
    if (name != "a")
        return u'<' + name + u'>';
    QString address = decodeEntities(href.match(attributes).captured(1));
    // Done after decoding, so that a quote written as an entity cannot end the attribute either.
    address.replace(u'"', "%22").replace(u'\'', "%27").replace(u'<', "%3C").replace(u'>', "%3E");
    return "<a href=\"" + address + "\">";
}

const QRegularExpression& tagPattern() {
    // A "<" with no letter after it, as in "2 < 3", is no tag and stays text.
    static const QRegularExpression tag("<(/?)([a-zA-Z][a-zA-Z0-9]*+)([^<>]*+)>");
    return tag;
}

bool breaksLine(const QRegularExpressionMatch& tag) {
    const QString name = tag.captured(2).toLower();
    return name == "br" || (tag.capturedLength(1) > 0 && name == "p");
}

} // namespace

QString Markup::toPlainText(const QString& markup) {
    QString text;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : tagPattern().globalMatch(markup)) {
        text += decodeEntities(markup.sliced(done, match.capturedStart() - done));
        done = match.capturedEnd();
        if (breaksLine(match))
            text += u'\n';
    }
    return text + decodeEntities(markup.sliced(done));
}

QString Markup::sanitize(const QString& markup) {
    static const QStringList kept = {"font", "b", "u", "a"};

    QString safe;
    QStringList open;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : tagPattern().globalMatch(markup)) {
        safe += plain(markup.sliced(done, match.capturedStart() - done));
        done = match.capturedEnd();

        const QString name = match.captured(2).toLower();
        const bool closing = match.capturedLength(1) > 0;
        if (breaksLine(match)) {
            safe += "<br>";
        } else if (!closing && kept.contains(name)) {
            safe += openingTag(name, match.captured(3));
            open << name;
        } else if (const qsizetype depth = open.lastIndexOf(name); closing && depth >= 0) {
            // Tags opened later close first: with b and then u open, a closing b ends u and b, and
            // a closing u after that finds no partner and is dropped.
            while (open.size() > depth)
                safe += "</" + open.takeLast() + u'>';
        }
    }
    safe += plain(markup.sliced(done));
    while (!open.isEmpty())
        safe += "</" + open.takeLast() + u'>';
    return safe;
}
