import QtQuick

// Only the visible rows exist, and they are bound to other records as they scroll.
ListView {
    clip: true
    reuseItems: true
    cacheBuffer: 0
    currentIndex: -1
    maximumFlickVelocity: 1500
}
