pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Rewards

Item {
    id: look
    required property Popup_FeatureMenu view
    readonly property int margin: Math.floor(0.09 * view.desiredWidth)
    readonly property int gap: Math.floor(margin / 2)

    implicitWidth: Stage.w
    implicitHeight: Stage.h

    // The skin hangs from a top corner; mirrored, it rises from the bottom one.
    Art {
        id: panel
        readonly property real shadow: 12

        name: "shadowedBackground"
        insetX: 24
        insetY: 24
        anchors.bottom: parent.bottom
        width: 1.5 * look.view.desiredWidth
        // It rises twice its width, but no more than a margin above its content: on a phone it would otherwise
        // reach over the lobby's header, hiding the avatar that opens the profile and cutting the name in half.
        height: Math.min(2 * look.view.desiredWidth, look.height - sections.y + look.margin + shadow)
        transform: Scale { origin.y: panel.height / 2; yScale: -1 }

        MouseArea { anchors { fill: parent; rightMargin: panel.shadow; bottomMargin: panel.shadow } }
    }
    Art { id: ownersButton; name: "featureOpen"; visible: false }

    Column {
        id: sections
        x: look.margin
        y: look.height - ownersButton.height - look.margin - height
        width: look.view.desiredWidth - look.margin
        spacing: look.gap

        FeatureSection {
            title: "shootoutTitle"; widget: look.view.shootOut; decoration: "gun"
            decorationCentre: jackpot.decorationCentre
            gap: look.gap; lineThickness: look.view.lineThickness
        }
        FeatureSection {
            id: jackpot
            title: "progressiveJackpotTitle"; widget: look.view.jackpot; decoration: "dynamite"
            gap: look.gap; lineThickness: look.view.lineThickness
        }
        FeatureSection {
            title: "vipProgressiveJackpotTitle"; widget: look.view.vipJackpot; decoration: "vipDynamite"
            gap: look.gap; lineThickness: look.view.lineThickness
        }
    }
}
