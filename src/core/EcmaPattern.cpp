/*
 * Rewrites a pattern of the ECMAScript dialect for PCRE, the engine behind QRegularExpression, or
 * gives nothing if it cannot be translated. The groups and their names are counted first, since a
 * back-reference may point to a group further on. Then run() descends from disjunction through
 * alternative and term to atom and quantifier, taking characters at _at and appending to _out.
 * When one of these returns false the whole translation ends, so nothing restores the position or
 * the text written so far.
 */
#include "core/EcmaPattern.h"

#include <QStringList>

#include <limits>

// Class items without brackets of their own: whoever uses them, here or in BannedWords::mask, adds
// the brackets. NOT_WHITE_SPACE lists the exact complement, so the two must change together.
const QString ECMA_WHITE_SPACE =
    R"(\x{9}-\x{d}\x{20}\x{a0}\x{1680}\x{2000}-\x{200a}\x{2028}\x{2029}\x{202f}\x{205f}\x{3000}\x{feff})";

namespace {

/// Everything else, so that it can stand inside a class next to other items.
const QString NOT_WHITE_SPACE = R"(\x{0}-\x{8}\x{e}-\x{1f}\x{21}-\x{9f}\x{a1}-\x{167f}\x{1681}-\x{1fff})"
                                R"(\x{200b}-\x{2027}\x{202a}-\x{202e}\x{2030}-\x{205e}\x{2060}-\x{2fff})"
                                R"(\x{3001}-\x{fefe}\x{ff00}-\x{10ffff})";
const QString LINE_BREAKS = R"(\x{a}\x{d}\x{2028}\x{2029})";
const QString ANY = R"([\x{0}-\x{10ffff}])";
// A look-ahead that forbids the empty text, which is found everywhere, so it fails at every place.
const QString NOTHING = "(?!)";
constexpr qint64 UNBOUNDED = -1;
// Numbers stop growing here, so a long run of digits cannot overflow the qint64 they are gathered
// in.
constexpr qint64 BIG = std::numeric_limits<int>::max();

/// A character as Qt's engine reads it in any context.
QString literal(char32_t code) {
    // All but ASCII letters and digits is written by its code, so no punctuation can act as
    // syntax: "/" becomes "\x{2f}". The cut in quantifier() relies on this form too.
    if ((code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z') || (code >= u'0' && code <= u'9'))
        return QString(QChar(code));
    return "\\x{" + QString::number(code, 16) + u'}';
}

int hexValue(QChar c) {
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c.toLower() >= u'a' && c.toLower() <= u'f')
        return c.toLower().unicode() - u'a' + 10;
    // Also the answer for the null character that peek() gives past the end, so callers need no
    // length check.
    return -1;
}

bool isOctal(QChar c) {
    return c >= u'0' && c <= u'7';
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

/// One item of a character class: a character, or a set such as the digits.
struct ClassItem {
    // What goes into the rewritten class. The code serves only to check the order of a range and
    // stays 0 for a set.
    QString text;
    char32_t code = 0;
    bool isSet = false;
};

/// A recursive reading of the grammar that writes the rewritten pattern as it goes.
class Translator {
public:
    explicit Translator(QStringView source) : _s(source) { countGroups(); }

    std::optional<QString> run() {
        // alternative() stops at a ")" that no group has opened, so "a)" leaves text over and is
        // refused.
        if (!disjunction() || !atEnd())
            return std::nullopt;
        return _out;
    }

private:
    [[nodiscard]] bool atEnd() const { return _at >= _s.size(); }
    [[nodiscard]] bool has(qsizetype ahead) const { return _at + ahead < _s.size(); }
    [[nodiscard]] QChar peek(qsizetype ahead = 0) const { return has(ahead) ? _s[_at + ahead] : QChar(); }
    [[nodiscard]] bool ahead(QStringView text) const { return _s.mid(_at).startsWith(text); }
    bool eat(QChar c) {
        if (!has(0) || peek() != c)
            return false;
        ++_at;
        return true;
    }

    /// Back-references need the number of groups, and "\k" means a name only where names are used.
    void countGroups() {
        bool inClass = false;
        for (qsizetype i = 0; i < _s.size(); ++i) {
            const QChar c = _s[i];
            // An escaped character is skipped, and a "(" inside a class opens nothing:
            // "(a)[(](?:b)(?<n>c)" has two groups.
            if (c == u'\\')
                ++i;
            else if (inClass)
                inClass = c != u']';
            else if (c == u'[')
                inClass = true;
            else if (c == u'(' && _s.mid(i + 1, 1) != u"?")
                ++_groups;
            else if (c == u'(' && _s.mid(i + 1, 2) == u"?<" && _s.mid(i + 3, 1) != u"=" && _s.mid(i + 3, 1) != u"!") {
                ++_groups;
                const qsizetype close = _s.indexOf(u'>', i + 3);
                // Without a ">" an empty name is noted. That does no harm, as atom() refuses such
                // a group.
                _names.append(_s.mid(i + 3, close < 0 ? 0 : close - i - 3).toString());
            }
        }
    }

    bool disjunction() {
        if (!alternative())
            return false;
        while (eat(u'|')) {
            _out += u'|';
            if (!alternative())
                return false;
        }
        return true;
    }

    bool alternative() {
        // No term at all is fine, so "a|" and "()" have an empty alternative.
        while (!atEnd() && peek() != u'|' && peek() != u')')
            if (!term())
                return false;
        return true;
    }

    /// "{n}", "{n,}" or "{n,m}" starts here; any other brace is a plain character.
    bool bracedQuantifier(qint64& min, qint64& max, bool consume) {
        qsizetype at = _at + 1;
        const auto number = [&](qint64& value) {
            const qsizetype start = at;
            value = 0;
            for (; at < _s.size() && _s[at].isDigit() && _s[at].unicode() < 128; ++at)
                value = std::min(BIG, value * 10 + (_s[at].unicode() - u'0'));
            return at > start;
        };
        // "{,5}" has no first number and ends here, so its brace is read as a plain character.
        if (_s.mid(_at, 1) != u"{" || !number(min))
            return false;
        // "{3}" leaves both at 3. "{3,}" finds no second number and makes max UNBOUNDED.
        max = min;
        if (_s.mid(at, 1) == u",") {
            ++at;
            if (!number(max))
                max = UNBOUNDED;
        }
        if (_s.mid(at, 1) != u"}")
            return false;
        // term() only asks whether a quantifier stands here. quantifier() takes it.
        if (consume)
            _at = at + 1;
        return true;
    }

    bool term() {
        const QChar c = peek();
        if (c == u'^' || c == u'$') {
            // A double negative: no character other than a line break stands on that side, which
            // also holds where there is no character at all. No quantifier is read after it, so
            // the next term refuses the star of "^*".
            ++_at;
            // Multi-line: at either end of the text or next to any of the dialect's line breaks.
            _out += (c == u'^' ? "(?<![^" : "(?![^") + LINE_BREAKS + "])";
            return true;
        }
        if (ahead(u"\\b") || ahead(u"\\B")) {
            _out += _s.mid(_at, 2);
            _at += 2;
            return true;
        }
        // This must come before atom(), which would take "(?<" for the start of a named group. As
        // with the anchors, no quantifier may follow.
        if (ahead(u"(?<=") || ahead(u"(?<!")) {
            _out += _s.mid(_at, 4);
            _at += 4;
            return groupEnd();
        }
        // Nothing is left to repeat here. PCRE would read "a++" as a possessive quantifier, but
        // here the second plus arrives as a new term and is refused.
        if (c == u'*' || c == u'+' || c == u'?')
            return false;
        qint64 min = 0;
        qint64 max = 0;
        if (bracedQuantifier(min, max, false))
            return false;
        // Set by atom() when it wrote a single character above U+FFFF, which quantifier() treats
        // differently.
        bool astral = false;
        if (!atom(astral))
            return false;
        return quantifier(astral);
    }

    bool groupEnd() {
        // The caller has written the opening. A group still open at the end of the pattern, as in
        // "(a", fails at the missing ")".
        if (!disjunction() || !eat(u')'))
            return false;
        _out += u')';
        return true;
    }

    bool atom(bool& astral) {
        const QChar c = peek();
        if (c == u'(') {
            if (ahead(u"(?=") || ahead(u"(?!")) {
                // A look-ahead may take a quantifier here, so it goes in a group that can.
                _out += "(?:" + _s.mid(_at, 3).toString();
                _at += 3;
                if (!groupEnd())
                    return false;
                _out += u')';
                return true;
            }
            if (ahead(u"(?:")) {
                _at += 3;
                _out += "(?:";
            } else if (ahead(u"(?<")) {
                const qsizetype close = _s.indexOf(u'>', _at);
                if (close < 0 || !validName(_s.mid(_at + 3, close - _at - 3)))
                    return false;
                _out += _s.mid(_at, close + 1 - _at);
                _at = close + 1;
            } else if (ahead(u"(?")) {
                // PCRE would act on forms such as "(?i)", so none of them may pass through.
                return false;
            } else {
                ++_at;
                // PCRE's own "(*...)" verbs cannot get in this way: the star would be the group's
                // first term, which term() refuses.
                _out += u'(';
            }
            return groupEnd();
        }
        if (c == u'.') {
            ++_at;
            // Whether it takes line breaks is up to the caller's options. BannedWords lets it
            // match everything.
            _out += u'.';
            return true;
        }
        if (c == u'[')
            return characterClass();
        if (c == u'\\')
            return atomEscape(astral);
        // "]", "}" and a brace that starts no quantifier arrive here and stand for themselves.
        ++_at;
        return character(c.unicode(), astral);
    }

    bool validName(QStringView name) {
        // Narrower than the dialect, which also permits "$" in a name. The repeat check uses
        // _seenNames, because _names already holds every name from the count, this one included.
        if (name.isEmpty() || name.size() > 32 || name[0].isDigit() || _seenNames.contains(name))
            return false;
        for (QChar c : name)
            if (!(isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'_'))
                return false;
        _seenNames.append(name.toString());
        return true;
    }

    /// Writes one code unit, joined to the low half that follows a high half.
    bool character(char32_t code, bool& astral) {
        if (!joinSurrogates(code))
            return false;
        astral = code > 0xffff;
        _out += literal(code);
        return true;
    }

    /// Qt's engine reads whole characters, so a pair of halves becomes one; a lone half can never match there.
    bool joinSurrogates(char32_t& code) {
        if (code >= 0xdc00 && code <= 0xdfff)
            return false;
        if (code < 0xd800 || code > 0xdbff)
            return true;
        char32_t low = 0;
        if (has(0) && peek().isLowSurrogate()) {
            low = peek().unicode();
            ++_at;
        } else if (ahead(u"\\u") && fourHex(_at + 2, low) && low >= 0xdc00 && low <= 0xdfff) {
            _at += 6;
        } else {
            return false;
        }
        code = QChar::surrogateToUcs4(char16_t(code), char16_t(low));
        return true;
    }

    bool fourHex(qsizetype at, char32_t& value) const {
        // On failure this holds whatever was read so far, so it may be used only after true.
        value = 0;
        for (qsizetype i = at; i < at + 4; ++i) {
            const int digit = i < _s.size() ? hexValue(_s[i]) : -1;
            if (digit < 0)
                return false;
            value = value * 16 + digit;
        }
        return true;
    }

    bool quantifier(bool astral) {
        qint64 min = 0;
        qint64 max = UNBOUNDED;
        QString text;
        if (eat(u'*')) {
            text = "*";
        } else if (eat(u'+')) {
            min = 1;
            text = "+";
        } else if (eat(u'?')) {
            max = 1;
            text = "?";
        } else if (bracedQuantifier(min, max, true)) {
            // "a{3,2}" is refused.
            if (max != UNBOUNDED && min > max)
                return false;
            text = u'{' + QString::number(min);
            if (max != min)
                text += u',' + (max == UNBOUNDED ? QString() : QString::number(max));
            text += u'}';
        } else {
            return true;
        }
        // Taken before the branch below returns, or the next term would meet a bare "?" and refuse
        // the pattern.
        const bool lazy = eat(u'?');
        if (astral) {
            // The quantifier takes only the low half of the character, which can follow its high half but once.
            if (min > 1)
                _out = _out.left(_out.lastIndexOf(u'\\')) + NOTHING;
            return true;
        }
        _out += text + (lazy ? "?" : "");
        return true;
    }

    bool atomEscape(bool& astral) {
        ++_at;
        // A backslash that ends the pattern escapes nothing and is refused.
        if (atEnd())
            return false;
        const QChar c = peek();
        if (c >= u'1' && c <= u'9') {
            qsizetype at = _at;
            qint64 number = 0;
            for (; at < _s.size() && _s[at] >= u'0' && _s[at] <= u'9'; ++at)
                number = std::min(BIG, number * 10 + (_s[at].unicode() - u'0'));
            // A number beyond the group count is no back-reference, and _at has not moved, so it
            // is read again below. With one group "\12" is octal and gives a line feed, while "\8"
            // gives the digit 8.
            if (number <= _groups) {
                _at = at;
                // A group that has not matched matches the empty text here.
                _out += "(?(" + QString::number(number) + ")\\g{" + QString::number(number) + "})";
                return true;
            }
        }
        // In a pattern without names this is skipped, and characterEscape() gives a plain "k".
        if (c == u'k' && !_names.isEmpty()) {
            const qsizetype close = _s.indexOf(u'>', _at);
            if (peek(1) != u'<' || close < 0 || !_names.contains(_s.mid(_at + 2, close - _at - 2)))
                return false;
            const QString name = _s.mid(_at + 2, close - _at - 2).toString();
            _at = close + 1;
            _out += "(?(<" + name + ">)\\k<" + name + ">)";
            return true;
        }
        if (const QString set = characterSet(); !set.isEmpty()) {
            _out += set.size() == 2 ? set : u'[' + set + u']'; // a two-character set is an escape of its own
            return true;
        }
        std::optional<char32_t> code = characterEscape(false);
        return code && character(*code, astral);
    }

    /// "\d", "\s" and their kin: the class text, or nothing.
    QString characterSet() {
        const QChar c = peek();
        QString set;
        if (c == u'd' || c == u'D' || c == u'w' || c == u'W')
            set = u'\\' + QString(c); // Qt's engine keeps these to ASCII as the dialect does.
        else if (c == u's')
            set = ECMA_WHITE_SPACE;
        else if (c == u'S')
            set = NOT_WHITE_SPACE;
        // Moves on only if a set was found, so that characterEscape() can read the same character
        // otherwise.
        if (!set.isEmpty())
            ++_at;
        return set;
    }

    /// The character that an escape stands for; the backslash is behind us.
    std::optional<char32_t> characterEscape(bool inClass) {
        const QChar c = peek();
        // Both callers have checked that a character is there. From here on peek() looks at the
        // one after it.
        ++_at;
        switch (c.unicode()) {
        case u'f':
            return u'\f';
        case u'n':
            return u'\n';
        case u'r':
            return u'\r';
        case u't':
            return u'\t';
        case u'v':
            return u'\v';
        case u'b':
            // Backspace only inside a class. Elsewhere term() has already taken "\b" as a word
            // boundary.
            if (inClass)
                return u'\b';
            break;
        case u'c':
            // The remainder gives the control character: "J" is 74, so "\cJ" is 10, a line feed.
            if (isAsciiLetter(peek()) || (inClass && ((peek() >= u'0' && peek() <= u'9') || peek() == u'_')))
                return char32_t(_s[_at++].unicode() % 32);
            --_at; // a backslash of its own; the "c" is read next
            return u'\\';
        case u'x':
            if (hexValue(peek()) >= 0 && hexValue(peek(1)) >= 0) {
                const char32_t code = hexValue(peek()) * 16 + hexValue(peek(1));
                _at += 2;
                return code;
            }
            break;
        case u'u':
            if (char32_t code = 0; fourHex(_at, code)) {
                _at += 4;
                return code;
            }
            break;
        case u'k':
            // With names in use only a class leads here, since atomEscape() settles "\k" outside
            // one.
            if (!_names.isEmpty())
                return std::nullopt;
            break;
        default:
            if (isOctal(c)) {
                // The old octal escapes: up to three digits, and no more than 0377.
                char32_t code = c.unicode() - u'0';
                // "\101" gives 65, an "A". A first digit above 3 leaves room for just one more, so
                // "\400" is a space followed by a plain "0".
                for (int more = c <= u'3' ? 2 : 1; more > 0 && isOctal(peek()); --more)
                    code = code * 8 + (_s[_at++].unicode() - u'0');
                return code;
            }
        }
        return c.unicode(); // any other character stands for itself
    }

    bool classItem(ClassItem& item) {
        // The caller makes sure that a character is left.
        if (!eat(u'\\')) {
            char32_t code = peek().unicode();
            ++_at;
            if (!joinSurrogates(code))
                return false;
            item = {literal(code), code, false};
            return true;
        }
        if (atEnd())
            return false;
        if (QString set = characterSet(); !set.isEmpty()) {
            item = {set, 0, true};
            return true;
        }
        std::optional<char32_t> code = characterEscape(true);
        if (!code || !joinSurrogates(*code))
            return false;
        item = {literal(*code), *code, false};
        return true;
    }

    bool characterClass() {
        ++_at;
        const bool negated = eat(u'^');
        QString body;
        while (true) {
            if (atEnd())
                return false;
            // A "]" closes the class even when it comes first, where PCRE would take it as a
            // member. That is why "[]" and "[^]" are written as NOTHING and ANY below.
            if (eat(u']'))
                break;
            ClassItem first;
            if (!classItem(first))
                return false;
            // A dash right before the "]" bounds no range: "[a-]" adds the "a" here and reads the
            // dash as the next item.
            if (peek() != u'-' || !has(1) || peek(1) == u']') {
                body += first.text;
                continue;
            }
            ++_at;
            ClassItem last;
            if (!classItem(last))
                return false;
            // "[\d-x]" becomes the digits, a dash and an "x". A range that runs backwards, such as
            // "[z-a]", is refused.
            if (first.isSet || last.isSet)
                body += first.text + literal(u'-') + last.text; // a set cannot bound a range: the dash is itself
            else if (first.code > last.code)
                return false;
            else
                body += first.text + u'-' + last.text;
        }
        if (body.isEmpty())
            _out += negated ? ANY : NOTHING;
        else
            _out += u'[' + QString(negated ? "^" : "") + body + u']';
        return true;
    }

    // Only a view, so the pattern must outlive the translator.
    QStringView _s;
    qsizetype _at = 0;
    qint64 _groups = 0;
    QStringList _names;
    QStringList _seenNames;
    QString _out;
};

} // namespace

// An empty pattern gives an empty text, not nothing. PCRE may still refuse a result, such as a
// look-behind of unbounded length, so BannedWords also asks isValid().
std::optional<QString> fromEcmaScript(QStringView pattern) {
    return Translator(pattern).run();
}
