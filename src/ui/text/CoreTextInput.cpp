/*
 * Keeps a field's text, focus and soft keyboard in step. The look reports typing, the return key
 * and focus changes to the `on...` slots, and accepted text goes through `setText`, as the owner's
 * does. While `_closing` is set, `edited`, `enterPressed` and `focusOut` stay silent.
 */
#include "ui/text/CoreTextInput.h"

#include "platform/Device.h"
#include "services/Kernel.h"

#include <QGuiApplication>

void CoreTextInput::start() {
    // Android's back key closes the keyboard and leaves the focus where it is.
    if (Kernel::device().isAndroid()) {
        listen(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, [this] {
            if (_editing && !QGuiApplication::inputMethod()->isVisible())
                clearFocus();
        });
    }
}

QQuickItem* CoreTextInput::editor() const {
    return part(_multiline ? "paragraphEditor" : "lineEditor");
}

void CoreTextInput::setText(const QString& text) {
    if (std::exchange(_text, text) == text)
        return;
    emit textChanged();
    if (!_closing)
        emit edited();
}

void CoreTextInput::setFocus() {
    editor()->forceActiveFocus();
    QGuiApplication::inputMethod()->show();
}

void CoreTextInput::clearFocus() {
    editor()->setFocus(false);
}

void CoreTextInput::closeKeyboard(Callback callback) {
    if (!_editing && !_closing)
        return call(std::move(callback));
    // A second call during a pending close replaces the callback, and only the newest one runs.
    _onClosed = std::move(callback);
    if (std::exchange(_closing, true))
        return;
    clearFocus();
    const auto complete = [this] {
        _closing = false;
        call(std::exchange(_onClosed, {}));
    };
    // Queued, so that anything the loss of focus still delivers arrives while `_closing` keeps it
    // quiet.
    if (!isDisposed())
        QMetaObject::invokeMethod(scope(), complete, Qt::QueuedConnection);
}

// A text that the owner set may break the rules already. An edit only must not make it worse.
bool CoreTextInput::allows(const QString& text) const {
    // With a limit of 5 and a text of 8 set by the owner, an edit may leave 8 characters but not
    // 9.
    if (text.size() > std::max<qsizetype>(_maxChars, _text.size()))
        return false;
    // "0-9" becomes [^0-9], which matches each character that may not be typed.
    const QRegularExpression forbidden("[^" + _restrict + u']');
    return _restrict.isEmpty() || text.count(forbidden) <= _text.count(forbidden);
}

void CoreTextInput::onEdited(const QString& text) {
    if (text == _text)
        return;
    if (!allows(text)) {
        // Taken before the signal, which makes the look read the old text again. One letter typed
        // at the end of "abc" puts the cursor at 4, and 4 - (4 - 3) brings it back to 3.
        const qsizetype cursor = editor()->property("cursorPosition").toInt() - (text.size() - _text.size());
        emit textChanged();
        editor()->setProperty("cursorPosition", std::max(0, static_cast<int>(cursor)));
        return;
    }
    setText(text);
}

void CoreTextInput::onReturnKey() {
    if (!_closing)
        emit enterPressed();
}

void CoreTextInput::onFocusChanged(bool focused) {
    if (isDisposed() || std::exchange(_editing, focused) == focused)
        return;
    emit editingChanged();
    if (!focused && !_closing)
        emit focusOut();
}
