#pragma once

#include "ui/View.h"

#include <QColor>

/// The text field of every screen. A look declares it; its owner reaches it through `part<CoreTextInput>`.
/// A touch elsewhere leaves its focus alone: that touch was meant for something else, and losing the focus commits
/// the text. While `enabled` is false it is dimmed and ignores touches.
class CoreTextInput : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString prompt MEMBER _prompt NOTIFY styleChanged)
    /// A texture's name, and its scale-9 inset in points.
    Q_PROPERTY(QString backgroundSkin MEMBER _backgroundSkin NOTIFY styleChanged)
    Q_PROPERTY(double skinInset MEMBER _skinInset NOTIFY styleChanged)
    Q_PROPERTY(QString fontName MEMBER _fontName NOTIFY styleChanged)
    /// Of the prompt; typed text is three points smaller.
    Q_PROPERTY(double fontSize MEMBER _fontSize NOTIFY styleChanged)
    Q_PROPERTY(QColor fontColor MEMBER _fontColor NOTIFY styleChanged)
    Q_PROPERTY(QColor promptColor MEMBER _promptColor NOTIFY styleChanged)
    /// "left" or "center", for the text and the prompt.
    Q_PROPERTY(QString fontAlign MEMBER _fontAlign NOTIFY styleChanged)
    /// "default" or "number".
    Q_PROPERTY(QString softKeyboardType MEMBER _softKeyboardType NOTIFY styleChanged)
    /// "default", "done" or "next".
    Q_PROPERTY(QString returnKeyLabel MEMBER _returnKeyLabel NOTIFY styleChanged)
    Q_PROPERTY(bool multiline MEMBER _multiline NOTIFY styleChanged)
    Q_PROPERTY(bool displayAsPassword MEMBER _displayAsPassword NOTIFY styleChanged)
    /// Takes no touches, but keeps its full opacity.
    Q_PROPERTY(bool readOnly MEMBER _readOnly NOTIFY styleChanged)
    Q_PROPERTY(int maxChars MEMBER _maxChars NOTIFY styleChanged)
    /// The characters that may be typed, such as "0-9"; empty allows all.
    Q_PROPERTY(QString restrict MEMBER _restrict NOTIFY styleChanged)

public:
    [[nodiscard]] QString text() const { return _text; }
    void setText(const QString& text);
    /// Whether it holds the focus, and so the soft keyboard is up.
    [[nodiscard]] bool isEditing() const { return _editing; }

    void setFocus();
    /// Gives up the focus, with the usual `focusOut`.
    void clearFocus();
    /// The forced close: gives up the focus without any signal, then calls back. At once if it had no focus.
    void closeKeyboard(Callback callback);

public slots:
    // For the look.
    void onEdited(const QString& text);
    void onReturnKey();
    void onFocusChanged(bool focused);

signals:
    void enterPressed();
    /// The text changed, whether the player typed or the owner set it.
    void edited();
    void focusOut();

    void textChanged();
    void styleChanged();
    void editingChanged();

protected:
    void start() override;

private:
    [[nodiscard]] QQuickItem* editor() const;
    [[nodiscard]] bool allows(const QString& text) const;

    QString _text;
    QString _prompt;
    QString _backgroundSkin;
    double _skinInset = 0;
    QString _fontName = "Gotham";
    double _fontSize = 14;
    QColor _fontColor = Qt::black;
    QColor _promptColor = Qt::gray;
    QString _fontAlign = "left";
    QString _softKeyboardType = "default";
    QString _returnKeyLabel = "done";
    bool _multiline = false;
    bool _displayAsPassword = false;
    bool _readOnly = false;
    int _maxChars = 9999;
    QString _restrict;

    bool _editing = false;
    bool _closing = false;
    Callback _onClosed;
};
