#pragma once

#include "ui/View.h"

/// A view for the popup layer. Its look's implicit size is its size; a `PopupFrame` fills the stage.
class Popup : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public slots:
    /// Slides out and is disposed.
    void close();
};
