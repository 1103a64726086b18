#pragma once

#include "ui/View.h"

/// A sign-in screen on which the player makes one choice. Until then the back key offers to leave the app.
class ChoiceScreen : public View {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void offerChoice();
    /// True once: a second tap, or one before the choice was offered, counts for nothing.
    [[nodiscard]] bool takeChoice() { return disconnect(_backKey); }

private:
    QMetaObject::Connection _backKey;
};
