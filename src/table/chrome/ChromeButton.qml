import QtQuick
import Velmar.Ui

// One of the round buttons in the table's corners.
IconButton {
    width: 0.14 * Stage.h
    height: width
}
