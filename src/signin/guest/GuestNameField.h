#pragma once

#include "signin/guest/GuestName.h"
#include "ui/View.h"

/// The first-name input with its warning line. It checks the name whenever the player leaves it.
class GuestNameField : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString warning MEMBER _warning NOTIFY warningChanged)
    Q_PROPERTY(int maxLength READ maxLength CONSTANT)

public:
    /// Checks what the input holds, as leaving it would: a touch on OKAY leaves the focus where it is.
    /// Empty while no name has been accepted, or once the field has been emptied.
    [[nodiscard]] QString checkedName() {
        validate();
        return _acceptedName;
    }
    [[nodiscard]] int maxLength() const { return GuestName::MAX_LENGTH; }

public slots:
    void validate();

signals:
    void warningChanged();

private:
    QString _acceptedName;
    QString _warning;
};
