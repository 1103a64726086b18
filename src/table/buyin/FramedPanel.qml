import QtQuick
import Velmar.Ui

// One of the silver-framed fields of a buy-in popup.
Plate {
    color: Theme.charcoal

    SilverBorder {}
}
