import QtQuick
import Velmar.Ui
import Velmar.Lobby

Caption {
    required property OnlineCount view

    objectName: "onlineCount"
    text: view.online
    bold: true
    color: Theme.gold
}
