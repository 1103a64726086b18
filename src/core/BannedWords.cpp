#include "core/BannedWords.h"

#include "core/EcmaPattern.h"
#include "core/Log.h"

namespace {

/// A pattern that backtracks without end gives up after this many steps and matches nothing.
const QString STEP_LIMIT = "(*LIMIT_MATCH=100000)";

QString withoutOuterControls(QStringView text) {
    while (!text.isEmpty() && text.front() <= u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text.toString();
}

/// Every match, found in the text as it was, becomes the replacement. After an empty match the search goes on one
/// character further, with no second try at the same place for a longer one.
QString replaceAll(const QString& text, const QRegularExpression& pattern, const QString& replacement) {
    QString result;
    qsizetype copied = 0;
    for (qsizetype from = 0; from <= text.size();) {
        const QRegularExpressionMatch match = pattern.match(text, from);
        if (!match.hasMatch())
            break;
        result += QStringView(text).sliced(copied, match.capturedStart() - copied);
        result += replacement;
        copied = match.capturedEnd();
        from = copied;
        if (match.capturedLength() == 0)
            from += from < text.size() && text[from].isHighSurrogate() ? 2 : 1;
    }
    return result + text.sliced(copied);
}

} // namespace

BannedWords::BannedWords(const QString& list) {
    constexpr auto options = QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;
    const QStringList lines = list.split("\r\n");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty())
            continue; // it matches only empty text, which it replaces by empty text
        const std::optional<QString> translated = fromEcmaScript(line);
        QRegularExpression pattern(STEP_LIMIT + translated.value_or(QString()), options);
        if (translated && pattern.isValid())
            _words.append({pattern, QString(line.size(), u'*')});
        else
            debugLog("ProfanityUtil: banned-word line " + QString::number(i + 1) + " is no usable pattern, skipped");
    }
}

QString BannedWords::mask(QString text) const {
    static const QRegularExpression blanks(u'[' + ECMA_WHITE_SPACE + "]{2,}");
    // Nothing matches in a text with half a surrogate pair, which would let it slip past every pattern.
    if (!text.isValidUtf16())
        text = QString::fromUtf8(text.toUtf8());
    text.replace(blanks, " ");
    for (const Word& word : _words)
        text = replaceAll(text, word.pattern, word.replacement);
    return withoutOuterControls(text);
}
