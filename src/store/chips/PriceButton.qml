import QtQuick
import Velmar.Ui

// A green button that carries the store's price. The plain font has every currency sign.
GreenButton {
    labelFont: "_sans"
}
