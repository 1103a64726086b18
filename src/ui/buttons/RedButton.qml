import QtQuick
import Velmar.Ui

GreenButton {
    skin: "redButton"
}
