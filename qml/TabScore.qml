// The score sheet: the seat names, then the running totals after every game.
import QtQuick

Item {
    id: tabItem
    required property QtObject tab
    implicitHeight: sheet.height

    Rectangle {
        anchors.fill: parent
        color: Theme.feltDark
        opacity: 0.85
    }
    LogList {
        id: sheet
        width: parent.width
        tab: tabItem.tab
    }
    Connections {
        target: tabItem.tab
        function onScrollToIndex(index) { sheet.scrollTo(index) }
    }
}
