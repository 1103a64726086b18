#pragma once

#include "ui/View.h"

/// The ten poker hands as pictures, the strongest first.
class HandRanksScreen : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
};
