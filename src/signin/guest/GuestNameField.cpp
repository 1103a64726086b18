#include "signin/guest/GuestNameField.h"

#include "ui/text/CoreTextInput.h"

void GuestNameField::validate() {
    auto* input = part<CoreTextInput>("nameInput");
    input->clearFocus();
    if (input->text().isEmpty())
        return;
    _warning = GuestName::objection(input->text());
    if (!_warning.isEmpty())
        input->setText({});
    _acceptedName = input->text();
    emit warningChanged();
}
