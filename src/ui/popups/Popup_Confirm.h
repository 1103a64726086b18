#pragma once

#include "ui/popups/Popup.h"

/// A question with OKAY and NO. OKAY only calls back: closing the popup, or leaving, is the callback's business.
class Popup_Confirm : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString message MEMBER _message CONSTANT)

public:
    explicit Popup_Confirm(QString msgAddition, Callback confirmFunction = {})
        : _message(std::move(msgAddition)), _confirm(std::move(confirmFunction)) {}

    /// Opens one, unless a question is open already.
    static void ask(const QString& question, Callback confirmFunction);
    /// The back key's last step.
    static void askToExit();

public slots:
    void confirm() { call(_confirm); }

private:
    QString _message;
    Callback _confirm;
};
