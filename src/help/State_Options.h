#pragma once

#include "ui/View.h"

/// The settings panel of the lobby and the table. Its owner adds it as a child; it hangs to the left of its origin,
/// which it puts on the stage's right edge.
class State_Options : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool sound READ sound NOTIFY switched)
    Q_PROPERTY(bool chatBubbles READ chatBubbles NOTIFY switched)
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    /// The close button calls `destroy`; disposing of the panel is the owner's business.
    explicit State_Options(Callback destroy);

    [[nodiscard]] bool sound() const;
    [[nodiscard]] bool chatBubbles() const;
    [[nodiscard]] QString version() const;

public slots:
    void flipSound();
    void flipChatBubbles();
    void openSupport();
    void openPrivacyPolicy();
    void close() { call(_destroy); }

signals:
    void switched();

private:
    Callback _destroy;
};
