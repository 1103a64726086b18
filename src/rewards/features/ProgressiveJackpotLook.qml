import QtQuick
import Velmar.Rewards

TickerPlate {
    required property ProgressiveJackpot view

    name: view.vip ? "vipProgressiveJackpotButton" : "progressiveJackpotButton"
    text: view.text
}
