import QtQuick
import Velmar.Ui

// A player's picture in its silver frame, over the placeholder until it has loaded.
AvatarTDW {
    name: "leaderboardDefault"
    radius: 2

    // The frame is a tenth larger than the picture.
    SilverBorder { anchors.margins: -0.05 * parent.width }
}
