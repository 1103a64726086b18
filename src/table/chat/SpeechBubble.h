#pragma once

#include "ui/View.h"

/// A chat line over a seat, centred on its position.
class SpeechBubble : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text MEMBER _text NOTIFY textChanged)

public:
    /// Masks the banned words.
    void setText(const QString& text);
    /// Fades in while it rises to `y`, stays a while and sinks away.
    void say(const QString& text, double y);

signals:
    void textChanged();

private:
    QString _text;
};
