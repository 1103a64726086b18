import QtQuick
import Velmar.Ui

SkinButton {
    skin: "greenButton"
    insetX: 7
    insetY: 7
}
