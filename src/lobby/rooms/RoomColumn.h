#pragma once

#include "lobby/rooms/RoomRow.h"

/// A column of the room list: its header, what its cells say and how it sorts.
struct RoomColumn {
    enum class SortType { Number, String };
    static constexpr int PER_SET = 6;

    /// Sit-and-go tables have columns of their own.
    [[nodiscard]] static QList<RoomColumn> setOf(const QString& zone);

    /// Where a cell of two amounts may break.
    enum class Breaks {
        /// Between the two, after the sign that parts them ("$25 K/" over "$50 K").
        BetweenAmounts,
        /// A line for each amount, the sign leading the later one, and each may break before its unit: "$25",
        /// "THOUSAND", "/$50", "THOUSAND" stand in a cell too narrow for "THOUSAND/".
        Stacked,
    };

    /// Plain text; "-" when the room lacks a value. Only a stacked cell of two amounts has a line break.
    [[nodiscard]] QString cell(const RoomRow& row, Breaks breaks = Breaks::BetweenAmounts) const;
    /// Equal rows keep their order. A row without a number stays where it is, and no row passes it.
    [[nodiscard]] QList<RoomRow> sorted(const QList<RoomRow>& rows, bool greatestFirst) const;

    QString name;
    double columnSize; ///< its share of the list's width
    /// "<field>" stands for a field of the row; "$<field>" for an amount in its short form.
    QString dataFormat;
    QString sortColumn = "id";
    SortType sortType = SortType::Number;
};
