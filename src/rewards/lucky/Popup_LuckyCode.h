#pragma once

#include "ui/popups/Popup.h"

/// What became of a lucky code.
class Popup_LuckyCode : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString header MEMBER _header CONSTANT)
    Q_PROPERTY(QString message MEMBER _message CONSTANT)

public:
    Popup_LuckyCode(QString header, QString message) : _header(std::move(header)), _message(std::move(message)) {}

signals:
    /// By its button, or with all other popups.
    void leftStage();

protected:
    void release() override { emit leftStage(); }

private:
    QString _header;
    QString _message;
};
