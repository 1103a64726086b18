import QtQuick
import Velmar.Ui

// Covers the whole stage; what overflows on two opposite sides is cut off.
Art {
    width: Stage.w
    height: Stage.h
    fill: Art.Cover
}
