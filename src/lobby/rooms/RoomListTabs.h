#pragma once

#include "ui/View.h"

/// The six zone tabs. While it is not `enabled` a touch does nothing.
class RoomListTabs : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    /// -1 in a zone that has no tab.
    Q_PROPERTY(int selectedIndex MEMBER _selectedIndex NOTIFY selectionChanged)

public:
    [[nodiscard]] QStringList labels() const;
    /// Selects the zone's tab without announcing it.
    void showZone(const QString& zone);

public slots:
    void choose(int index);

signals:
    void zoneChosen(const QString& zone);
    void selectionChanged();

private:
    int _selectedIndex = -1;
};
