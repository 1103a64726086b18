import QtQuick
import Velmar.Ui

// The room and the logo behind every sign-in screen.
Item {
    Art { name: "lobbyBackground"; anchors.fill: parent }
    Art { name: "loginLogo"; x: (Stage.w - width) / 2; y: 0.22 * Stage.h - height / 2 }
}
