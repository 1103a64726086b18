#include "core/BannedWords.h"

namespace {

const QString WHITE_SPACE = R"(\t-\r \x{a0}\x{1680}\x{2000}-\x{200a}\x{2028}\x{2029}\x{202f}\x{205f}\x{3000}\x{feff})";

/// A pattern that backtracks without end gives up after this many steps and matches nothing.
const QString STEP_LIMIT = "(*LIMIT_MATCH=100000)";

/// The list is written in the ECMAScript dialect. This rewrites what Qt's engine would read differently.
QString fromEcmaScript(const QString& line) {
    QString pattern;
    bool inClass = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QStringView pair = QStringView(line).mid(i, 2);
        if (pair == u"\\s") {
            pattern += inClass ? WHITE_SPACE : u'[' + WHITE_SPACE + u']';
            ++i;
        } else if (pair == u"\\S" && !inClass) {
            pattern += "[^" + WHITE_SPACE + u']';
            ++i;
        } else if (pair == u"\\u") {
            pattern += "\\x{" + line.mid(i + 2, 4) + u'}';
            i += 5;
        } else if (line[i] == u'\\') {
            pattern += pair;
            ++i;
        } else {
            inClass = line[i] == u'[' || (inClass && line[i] != u']');
            pattern += line[i];
        }
    }
    return pattern;
}

QString withoutOuterControls(QStringView text) {
    while (!text.isEmpty() && text.front() <= u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text.toString();
}

} // namespace

BannedWords::BannedWords(const QString& list) {
    constexpr auto options = QRegularExpression::CaseInsensitiveOption |
                             QRegularExpression::DotMatchesEverythingOption | QRegularExpression::MultilineOption;
    for (const QString& line : list.split("\r\n", Qt::SkipEmptyParts)) {
        const QRegularExpression pattern(STEP_LIMIT + fromEcmaScript(line), options);
        if (pattern.isValid())
            _words.append({pattern, QString(line.size(), u'*')});
    }
}

QString BannedWords::mask(QString text) const {
    static const QRegularExpression blanks(u'[' + WHITE_SPACE + "]{2,}");
    // Nothing matches in a text with half a surrogate pair, which would let it slip past every pattern.
    if (!text.isValidUtf16())
        text = QString::fromUtf8(text.toUtf8());
    text.replace(blanks, " ");
    for (const Word& word : _words)
        text.replace(word.pattern, word.replacement);
    return withoutOuterControls(text);
}
