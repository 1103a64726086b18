#include "lobby/rooms/RoomColumn.h"

#include "core/Money.h"

#include <QMetaProperty>
#include <QRegularExpression>

#include <memory_resource>

namespace {

namespace COLUMN_SIZES {
constexpr double roomID = 0.10;
constexpr double roomName = 0.25;
constexpr double stakes = 0.12;
constexpr double players = 0.11;
constexpr double minBuyIn = 0.21;
constexpr double maxBuyIn = 0.21;
constexpr double fee = players;
constexpr double status = 0.18;
constexpr double prizes = roomName;
} // namespace COLUMN_SIZES

/// More than the widest cell can show; laying out the rest would only cost time.
constexpr qsizetype MAX_CELL_LENGTH = 64;

QMetaProperty fieldNamed(const QString& name) {
    const int index = RoomRow::staticMetaObject.indexOfProperty(qPrintable(name));
    if (index < 0)
        throw std::logic_error('<' + name.toStdString() + "> does not exist in Room Data Object!");
    return RoomRow::staticMetaObject.property(index);
}

double toNumber(const QVariant& value) {
    return value.typeId() == QMetaType::QString ? Convert::toNumber(value.toString()) : value.toDouble();
}

QString oneShortLine(QString text) {
    static const QRegularExpression breaks(R"([\p{Cc}\p{Zl}\p{Zp}])");
    if (text.size() > MAX_CELL_LENGTH)
        text.truncate(MAX_CELL_LENGTH - (text[MAX_CELL_LENGTH].isLowSurrogate() ? 1 : 0));
    return text.replace(breaks, " ");
}

/// A cell of two amounts that wraps breaks between them, never between a number and its unit ("$50" over "K"),
/// unless it is stacked. A single amount may break before its unit, which keeps a long unit ("$10" over "THOUSAND")
/// at a legible size.
QString unbroken(QString amount) {
    return amount.replace(u' ', QChar::Nbsp);
}

/// Where a cell of two amounts may break. Line breaking keeps "$500/$1" together as one number, as it would "1/2".
constexpr QChar BREAK_BETWEEN_AMOUNTS = u'\u200B';

template <class Key, class KeyOf>
QList<RoomRow> sortedBy(const QList<RoomRow>& rows, bool greatestFirst, KeyOf keyOf) {
    using Entry = std::pair<Key, const RoomRow*>;
    std::vector<Entry> entries;
    entries.reserve(rows.size());
    for (const RoomRow& row : rows)
        entries.emplace_back(keyOf(row), &row);

    const auto isBarrier = [](const Entry& entry) { return !(entry.first == entry.first); }; // NaN
    const auto before = [greatestFirst](const Entry& a, const Entry& b) {
        return greatestFirst ? b.first < a.first : a.first < b.first;
    };
    for (auto from = entries.begin(); from != entries.end();) {
        const auto barrier = std::find_if(from, entries.end(), isBarrier);
        std::stable_sort(from, barrier, before);
        from = std::find_if_not(barrier, entries.end(), isBarrier);
    }

    QList<RoomRow> result;
    result.reserve(rows.size());
    for (const Entry& entry : entries)
        result << *entry.second;
    return result;
}

} // namespace

QList<RoomColumn> RoomColumn::setOf(const QString& zone) {
    const RoomColumn id{"ID", COLUMN_SIZES::roomID, "<id>"};
    const RoomColumn name{"Name", COLUMN_SIZES::roomName, "<roomName>", "roomName", SortType::String};
    const RoomColumn players{"Players", COLUMN_SIZES::players, "<currentPlayers>/<maxPlayers>", "currentPlayers"};
    if (zone.toUpper() == "SITNGO") {
        return {id,
                name,
                {"Fee", COLUMN_SIZES::fee, "$<fee>", "fee"},
                players,
                {"Status", COLUMN_SIZES::status, "<status>", "status", SortType::String},
                {"Prizes", COLUMN_SIZES::prizes, "<win1>% <win2>% <win3>%", "win1"}};
    }
    return {id,
            name,
            {"Stakes", COLUMN_SIZES::stakes, "$<smallBlind>/$<bigBlind>", "bigBlind"},
            players,
            {"Min Buy In", COLUMN_SIZES::minBuyIn, "$<minBuyIn>", "minBuyIn"},
            {"Max Buy In", COLUMN_SIZES::maxBuyIn, "$<maxBuyIn>", "maxBuyIn"}};
}

QString RoomColumn::cell(const RoomRow& row, Breaks breaks) const {
    // The template alone is searched, so a room's name may look like a placeholder.
    const QStringList pieces = dataFormat.split(u'<');
    const bool severalAmounts = dataFormat.count(u'$') > 1;
    const bool stacked = breaks == Breaks::Stacked;
    QString text = pieces.first();
    bool amountWritten = false;
    qsizetype amountEnd = 0;
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QVariant value = fieldNamed(pieces[i].section(u'>', 0, 0)).readOnGadget(&row);
        const bool isAmount = pieces[i - 1].endsWith(u'$');
        if (isAmount ? std::isnan(toNumber(value)) : value.toString().isEmpty())
            return "-";
        if (isAmount) {
            const QString amount = Money::getShortenedCashString(toNumber(value));
            // The template has written this amount's "$" already, and the sign before it.
            if (std::exchange(amountWritten, true)) {
                if (stacked)
                    text.insert(amountEnd, u'\n');
                else
                    text.insert(text.size() - 1, BREAK_BETWEEN_AMOUNTS);
            }
            text += severalAmounts && !stacked ? unbroken(amount) : amount;
            amountEnd = text.size();
        } else {
            text += oneShortLine(value.toString());
        }
        text += pieces[i].section(u'>', 1);
    }
    return text;
}

QList<RoomRow> RoomColumn::sorted(const QList<RoomRow>& rows, bool greatestFirst) const {
    const QMetaProperty field = fieldNamed(sortColumn);
    if (sortType == SortType::Number) {
        const auto numberOf = [&](const RoomRow& row) { return toNumber(field.readOnGadget(&row)); };
        return sortedBy<double>(rows, greatestFirst, numberOf);
    }
    // The texts are compared in one block of memory; scattered, a long list of them keeps missing the cache.
    std::pmr::monotonic_buffer_resource block;
    return sortedBy<std::u16string_view>(rows, greatestFirst, [&](const RoomRow& row) {
        const QString text = field.readOnGadget(&row).toString();
        char16_t* copy = std::pmr::polymorphic_allocator<char16_t>(&block).allocate(text.size());
        return std::u16string_view(copy, std::copy_n(QStringView(text).utf16(), text.size(), copy));
    });
}
