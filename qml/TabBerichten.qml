// The message log: every event of play; a tapped line opens in full.
import QtQuick

Item {
    id: tabItem
    required property QtObject tab
    implicitHeight: log.height

    Rectangle {
        anchors.fill: parent
        color: Theme.feltDark
        opacity: 0.85
    }
    LogList {
        id: log
        width: parent.width
        tab: tabItem.tab
        selectable: true
    }
    Connections {
        target: tabItem.tab
        function onScrollToIndex(index) { log.scrollTo(index) }
    }
}
