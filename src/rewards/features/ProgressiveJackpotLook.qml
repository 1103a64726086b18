import QtQuick
import Velmar.Ui
import Velmar.Rewards

TickerPlate {
    required property ProgressiveJackpot view

    name: view.vip ? "vipProgressiveJackpotButton" : "progressiveJackpotButton"
    text: view.text
}
