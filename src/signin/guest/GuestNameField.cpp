#include "signin/guest/GuestNameField.h"

#include "ui/text/CoreTextInput.h"

void GuestNameField::validate() {
    auto* input = part<CoreTextInput>("nameInput");
    input->clearFocus();
    // An emptied field holds no name, whatever it held before; only its warning stays.
    if (!input->text().isEmpty()) {
        _warning = GuestName::objection(input->text());
        if (!_warning.isEmpty())
            input->setText({});
        emit warningChanged();
    }
    _acceptedName = input->text();
}
