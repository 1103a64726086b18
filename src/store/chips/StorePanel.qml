import QtQuick
import Velmar.Ui

// A dark panel in a silver frame.
Plate {
    color: Theme.charcoal

    SilverBorder {}
}
