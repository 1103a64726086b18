#pragma once

#include "ui/lists/RecordModel.h"

/// One row of a log.
struct LogRow {
    Q_GADGET
    Q_PROPERTY(QString row READ shown CONSTANT)

public:
    /// A row is a paragraph of its own, so its closing line break would only add a blank line.
    [[nodiscard]] QString shown() const { return markup.endsWith("<br>") ? markup.chopped(4) : markup; }

    QString markup;
};

/// The latest rows of markup of one of the table's two logs.
class TableLog : public RecordModel<LogRow> {
    Q_OBJECT

public:
    static constexpr int MOST_ROWS = 199;
    static inline const QString WHITE = "0xffffff";

    /// The colour of a seat's names; white for somebody without a seat.
    [[nodiscard]] static QString seatColour(int seat);

    /// Adds markup as it is: whatever came from outside must have been escaped.
    void addMessage(const QString& msg);
    /// Adds a name and a text with its banned words masked. The name is always escaped.
    void addUserMessage(int uid, const QString& userName, const QString& userColor, const QString& msg,
                        bool stripHTML = true);

signals:
    /// After each single change: a list that is handed an addition and a removal together loses its place.
    void rowsChanged();
};

/// The running record of the hands.
using DealerList = TableLog;
/// What the players said.
using PlayerChatList = TableLog;
