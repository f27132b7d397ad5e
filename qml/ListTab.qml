// A list tab under the table, the message log or the score sheet: its lines on the dark felt,
// scrolled to the line the tab asks for.
import QtQuick

Item {
    id: tabItem
    required property QtObject tab
    // Whether a tapped line is selected (and opens in full).
    property bool selectable: false
    implicitHeight: list.height

    Rectangle {
        anchors.fill: parent
        color: Theme.feltDark
        opacity: 0.85
    }
    LogList {
        id: list
        width: parent.width
        tab: tabItem.tab
        selectable: tabItem.selectable
    }
    Connections {
        target: tabItem.tab
        function onScrollToIndex(index) { list.scrollTo(index) }
    }
}
