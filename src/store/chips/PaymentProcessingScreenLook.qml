import QtQuick
import Velmar.Ui
import Velmar.Store

Item {
    id: look
    required property PaymentProcessingScreen view

    StoreHeading { text: "IN-APP PURCHASE"; bold: false }
    PaymentMessage { text: "PURCHASE PROCESSING..." }
    LoadingSprite { x: look.width / 2; y: 0.52 * look.height }
}
