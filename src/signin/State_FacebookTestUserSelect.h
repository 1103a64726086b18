#pragma once

#include "ui/View.h"

/// The desktop's stand-in for the social network: a button for each debug account of the build.
class State_FacebookTestUserSelect : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList labels READ labels CONSTANT)

public:
    [[nodiscard]] QStringList labels() const;

public slots:
    void choose(int index);
};
