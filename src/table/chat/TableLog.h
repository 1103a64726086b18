#pragma once

#include "ui/lists/RecordModel.h"

/// One row of a log.
struct LogRow {
    Q_GADGET
    Q_PROPERTY(QString row READ shown CONSTANT)
    Q_PROPERTY(QString colouredName MEMBER colouredName CONSTANT)

public:
    /// Without what would only mislead: the underlined link that leads nowhere, and a blank line at the end.
    [[nodiscard]] QString shown() const;

    QString markup;
    /// The name at the row's left end, as plain text, if it has a seat's colour.
    QString colouredName;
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

private:
    void addRow(const LogRow& row);
};

/// The running record of the hands.
using DealerList = TableLog;
/// What the players said.
using PlayerChatList = TableLog;
