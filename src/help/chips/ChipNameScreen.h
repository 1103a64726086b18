#pragma once

#include "ui/View.h"
#include "ui/lists/RecordModel.h"

/// One unit of chip amounts.
struct ChipName {
    Q_GADGET
    Q_PROPERTY(QString cvn MEMBER cvn)
    Q_PROPERTY(QString sn MEMBER sn)
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(QString des MEMBER des)

public:
    QString cvn; ///< the long name
    QString sn;  ///< the short name
    QString tag;
    QString des; ///< what it is worth in the unit before it
};

/// Lists the units of chip amounts, which the server may have renamed.
class ChipNameScreen : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)

public:
    [[nodiscard]] QAbstractItemModel* rows() { return &_rows; }

protected:
    void build() override;

private:
    RecordModel<ChipName> _rows;
};
