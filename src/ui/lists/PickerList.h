#pragma once

#include "ui/View.h"

/// A drop-down choice among a few texts. A look declares it, after whatever its open list must cover.
class PickerList : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList items MEMBER _items NOTIFY changed)
    Q_PROPERTY(int selectedIndex MEMBER _selectedIndex NOTIFY changed)
    Q_PROPERTY(QString selectedItem READ selectedItem NOTIFY changed)
    Q_PROPERTY(bool open MEMBER _open NOTIFY changed)

public:
    [[nodiscard]] int selectedIndex() const { return _selectedIndex; }
    [[nodiscard]] QString selectedItem() const { return _items.value(_selectedIndex); }

public slots:
    void toggle() {
        _open = !_open;
        emit changed();
    }
    void choose(int index) {
        _selectedIndex = index;
        toggle();
    }

signals:
    void changed();

private:
    QStringList _items;
    int _selectedIndex = 0;
    bool _open = false;
};
