import QtQuick
import Velmar.Ui
import Velmar.Store

Item {
    id: look
    required property PaymentResultScreen view

    StoreHeading { text: look.view.paid ? "PURCHASE SUCCESS" : "PURCHASE ERROR" }
    PaymentMessage { text: look.view.message; bold: true }
    Art { name: "dailyBonusFiveChipsGlow"; anchors.centerIn: parent; visible: look.view.paid }
    GreenButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.75 * look.height - height / 2
        label: look.view.paid ? "OKAY" : "OK"
        labelSize: look.view.paid ? 12 : 14
        icon: look.view.paid ? "" : "okayIcon"
        onTriggered: look.view.dismiss()
    }
}
