/*
 * Turns the two lists of unit names into one row per unit, lowest first, each valued at 1000 of
 * the unit before it.
 */
#include "help/chips/ChipNameScreen.h"

#include "core/Money.h"

void ChipNameScreen::build() {
    const Money& money = Money::Instance();
    const QStringList& names = money.Long_Cash_Exts;
    QList<ChipName> rows;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // value(i) gives an empty short name when that list is the shorter one.
        ChipName row{.cvn = names[i], .sn = money.Short_Cash_Exts.value(i), .tag = "Lowest!", .des = {}};
        if (i > 0) {
            row.tag = i == names.size() - 1 ? "Highest!" : "";
            row.des = "1 " + names[i] + " = 1000 " + names[i - 1];
        }
        rows << row;
    }
    _rows.reset(std::move(rows));
}
