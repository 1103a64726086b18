pragma Singleton
import QtQuick
import Velmar.Ui

QtObject {
    readonly property color red: "#B3121F"
    readonly property color warning: "#FF4B4B"
    readonly property color gold: "#ECD588"
    readonly property color green: "#5BD06F"
    readonly property color silver: "#C9CDD3"
    readonly property color muted: "#8B9099"
    readonly property color charcoal: "#16171A"
    readonly property color panel: "#23252A"
    readonly property color hairline: "#3A3D44"

    readonly property int popUpHeaderSize: 22
    readonly property real barHeight: 0.095 * Stage.h

    // The font names are "Gotham", "OpenSansFont" and "_sans".
    function family(fontName: string): string { return fontName === "Gotham" ? "Sora" : "Open Sans" }
    // Sora is wide and tall for its size, so a nominal size is drawn a little smaller.
    function pixels(fontName: string, size: real): int { return Math.round(fontName === "Gotham" ? size * 0.85 : size) }
}
