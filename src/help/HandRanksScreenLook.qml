pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Help

Item {
    id: look
    required property HandRanksScreen view
    readonly property int perColumn: 5

    Repeater {
        model: ["RoyalFlush", "StraightFlush", "FourOfAKind", "FullHouse", "Flush",
                "Straight", "ThreeOfAKind", "TwoPair", "OnePair", "HighCard"]

        Art {
            required property int index
            required property string modelData

            name: "handrank" + modelData
            x: (index < look.perColumn ? 0.33 : 0.66) * look.width - width / 2
            y: (0.04 + index % look.perColumn * 0.185) * look.height
            width: 0.375 * look.height
            height: 0.175 * look.height
        }
    }
}
