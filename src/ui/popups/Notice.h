#pragma once

#include "ui/popups/Popup.h"

/// What a notice says and where. Places are fractions of the stage height; the defaults are the usual "OK" notice,
/// whose cross and button keep their size under the finger.
struct NoticeContent {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString heading MEMBER heading CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(bool closable MEMBER closable CONSTANT)
    Q_PROPERTY(QString fontName MEMBER fontName CONSTANT)
    Q_PROPERTY(int fontSize MEMBER fontSize CONSTANT)
    Q_PROPERTY(double messageY MEMBER messageY CONSTANT)
    Q_PROPERTY(QString button MEMBER button CONSTANT)
    Q_PROPERTY(QString buttonIcon MEMBER buttonIcon CONSTANT)
    Q_PROPERTY(int buttonFontSize MEMBER buttonFontSize CONSTANT)
    Q_PROPERTY(double buttonY MEMBER buttonY CONSTANT)
    Q_PROPERTY(double lineY MEMBER lineY CONSTANT)
    Q_PROPERTY(bool buttonPulses MEMBER buttonPulses CONSTANT)
    Q_PROPERTY(bool crossPulses MEMBER crossPulses CONSTANT)

public:
    QString heading;
    QString message;
    bool closable = true;
    QString fontName = "Gotham";
    int fontSize = 28;
    double messageY = 0.395;
    QString button = "OK";
    QString buttonIcon = "okayIcon";
    int buttonFontSize = 14;
    double buttonY = 0.82;
    double lineY = 0.9; ///< of the red line, in heights of the bar
    bool buttonPulses = false;
    bool crossPulses = false;
};

/// A heading, one message and one button. The button and the cross both call back, then close the popup.
class Notice : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(NoticeContent content READ content CONSTANT)

public:
    explicit Notice(NoticeContent content, Callback onDismissed = {})
        : _content(std::move(content)), _onDismissed(std::move(onDismissed)) {}

    [[nodiscard]] const NoticeContent& content() const { return _content; }

public slots:
    void dismiss() {
        call(std::exchange(_onDismissed, {}));
        close();
    }

private:
    const NoticeContent _content;
    Callback _onDismissed;
};

/// The general message popup.
class State_IncomingMessage : public Notice {
public:
    explicit State_IncomingMessage(const QString& message = "ENTER TEXT", const QString& heading = "INCOMING MESSAGE",
                                   Callback onClickFunction = {}, int fntSize = 14, const QString& buttonText = "OKAY")
        : Notice({.heading = heading,
                  .message = message,
                  .fontSize = fntSize,
                  .messageY = 0.5,
                  .button = buttonText,
                  .buttonIcon = {},
                  .buttonFontSize = 10,
                  .buttonY = 0.66,
                  .buttonPulses = true,
                  .crossPulses = true},
                 std::move(onClickFunction)) {}
};
