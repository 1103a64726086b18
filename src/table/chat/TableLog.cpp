#include "table/chat/TableLog.h"

#include "core/TextSafety.h"
#include "services/ProfanityUtil.h"

#include <QRegularExpression>

namespace {
constexpr const char* SEAT_COLOURS[] = {"#ff0000", "#00771c", "#0040c3", "#6099ef", "#b07400",
                                        "#7000fb", "#9d09a2", "#30aab5", "#ff418d"};
constexpr QChar LEFT_TO_RIGHT_MARK(0x200E);
constexpr QChar FIRST_STRONG_ISOLATE(0x2068);
constexpr QChar POP_DIRECTIONAL_ISOLATE(0x2069);

/// A run that reads in the direction of its own first letter and leaves the order of what surrounds it alone.
QString isolated(const QString& text) {
    return FIRST_STRONG_ISOLATE + text + POP_DIRECTIONAL_ISOLATE;
}
} // namespace

QString LogRow::shown() const {
    static const QRegularExpression needless("</?a\\b[^>]*>|<br>\\z");
    // A row reads from the left like the rest of the screen, whichever script its first letter is in.
    return LEFT_TO_RIGHT_MARK + QString(markup).remove(needless);
}

QString TableLog::seatColour(int seat) {
    return seat >= 0 && seat < std::ssize(SEAT_COLOURS) ? SEAT_COLOURS[seat] : WHITE;
}

void TableLog::addMessage(const QString& msg) {
    addRow({msg, {}});
}

void TableLog::addRow(const LogRow& row) {
    append(row);
    if (rowCount() > MOST_ROWS)
        remove(0);
}

void TableLog::addUserMessage(int uid, const QString& userName, const QString& userColor, const QString& msg,
                              bool stripHTML) {
    const QString text = ProfanityUtil::makeStringSafe(stripHTML ? StringUtil::stripHTML(msg) : msg);
    if (text.isEmpty())
        return addMessage({});
    QString name = StringUtil::stripHTML(userName);
    if (uid >= 0)
        name = "<a href=\"event:" + QString::number(uid) + "\">" + name + "</a>";
    // The name and the text are runs of their own, so that neither takes the other along in its own direction.
    addRow({"<font color='" + userColor + "'><b>" + isolated(name) + "</b></font> <font color='" + WHITE + "'>" +
                isolated(text) + "</font><br>",
            userColor == WHITE ? QString() : userName.simplified()});
}
