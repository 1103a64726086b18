#include "table/chat/TableLog.h"

#include "core/TextSafety.h"
#include "services/ProfanityUtil.h"

#include <QRegularExpression>

namespace {
constexpr const char* SEAT_COLOURS[] = {"#ff0000", "#00771c", "#0040c3", "#6099ef", "#b07400",
                                        "#7000fb", "#9d09a2", "#30aab5", "#ff418d"};
} // namespace

QString LogRow::shown() const {
    static const QRegularExpression needless("</?a\\b[^>]*>|<br>\\z");
    return QString(markup).remove(needless);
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
    addRow({"<font color='" + userColor + "'><b>" + name + "</b></font> <font color='" + WHITE + "'>" + text +
                "</font><br>",
            userColor == WHITE || userName.isRightToLeft() ? QString() : userName.simplified()});
}
