#pragma once

#include "ui/View.h"

/// What became of a support report: sent, or why not.
class SupportConfirmationScreen : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString textHeader MEMBER _textHeader CONSTANT)
    Q_PROPERTY(QString textDesc MEMBER _textDesc CONSTANT)

public:
    SupportConfirmationScreen(QString textHeader, QString textDesc)
        : _textHeader(std::move(textHeader)), _textDesc(std::move(textDesc)) {}

private:
    QString _textHeader;
    QString _textDesc;
};
