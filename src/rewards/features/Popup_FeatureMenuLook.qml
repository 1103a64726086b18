pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Rewards

Item {
    id: look
    required property Popup_FeatureMenu view
    // Limited, or on a very wide stage CLAIM NOW would rise to where a touch closes the menu.
    readonly property int margin: Math.min(15, Math.floor(0.09 * view.desiredWidth))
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
        width: look.view.desiredWidth + look.margin + shadow
        height: look.height - sections.y + look.margin + shadow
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
            gap: look.gap; lineThickness: look.view.lineThickness
        }
        FeatureSection {
            title: "progressiveJackpotTitle"; widget: look.view.jackpot; decoration: "dynamite"
            gap: look.gap; lineThickness: look.view.lineThickness
        }
        FeatureSection {
            title: "vipProgressiveJackpotTitle"; widget: look.view.vipJackpot; decoration: "vipDynamite"
            gap: look.gap; lineThickness: look.view.lineThickness
        }
    }
}
