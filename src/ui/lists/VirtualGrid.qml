import QtQuick

// Only the visible tiles exist, and they are bound to other records as they scroll.
GridView {
    clip: true
    reuseItems: true
    cacheBuffer: 0
    currentIndex: -1
    maximumFlickVelocity: 1500
}
