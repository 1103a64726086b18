import QtQuick
import Velmar.Ui
import Velmar.Lobby

Caption {
    required property UnreadCount view

    objectName: "unreadCount"
    text: view.text
    bold: true
}
