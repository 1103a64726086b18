import QtQuick
import Velmar.Ui
import Velmar.Table

Item {
    id: look
    required property BigClockSweep view

    // Half of the ring, seen through a mask that turns away from it about the ring's centre.
    component HalfRing: Item {
        id: mask
        required property bool isLeft
        required property real diameter
        required property real gone

        x: isLeft ? -width : 0
        y: -height / 2
        width: diameter / 2
        height: diameter
        transformOrigin: isLeft ? Item.Right : Item.Left
        rotation: -180 * gone
        visible: gone < 1
        clip: gone > 0

        // Its half of the ring, turned back about the ring's centre so that it stays where it is.
        Art {
            name: mask.isLeft ? "bigLeftFilledBar" : "bigRightFilledBar"
            width: mask.width
            height: mask.height
            transformOrigin: mask.transformOrigin
            rotation: -mask.rotation
        }
    }

    Art { name: "bigCircleWithBackground"; x: -width / 2; y: x; width: look.view.diameter; height: width }
    HalfRing { isLeft: false; diameter: look.view.diameter; gone: Math.max(0, 2 * look.view.elapsed - 1) }
    HalfRing { isLeft: true; diameter: look.view.diameter; gone: Math.min(1, 2 * look.view.elapsed) }
}
