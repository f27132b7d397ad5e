// The controls of the game screen over the table: the tab bar and the three panels under it.
// The table, the cards and the labels are the display tree's, drawn underneath.
import QtQuick

Item {
    id: screenItem
    // Null until the table has built the game screen's controls.
    required property QtObject tabs
    required property QtObject berichten
    required property QtObject score
    required property QtObject tools

    readonly property int tabBarY: 480
    readonly property int tabsY: 540

    Loader {
        active: screenItem.tabs !== null
        y: screenItem.tabBarY
        sourceComponent: TabBar {
            tabs: screenItem.tabs
            barWidth: Math.min(450, screenItem.width)
        }
    }
    Loader {
        active: screenItem.berichten !== null
        visible: screenItem.tabs !== null && screenItem.tabs.berichtenVisible
        y: screenItem.tabsY
        width: screenItem.width
        height: screenItem.height - screenItem.tabsY
        sourceComponent: TabBerichten { tab: screenItem.berichten }
    }
    Loader {
        active: screenItem.score !== null
        visible: screenItem.tabs !== null && screenItem.tabs.scoreVisible
        y: screenItem.tabsY
        width: screenItem.width
        height: screenItem.height - screenItem.tabsY
        sourceComponent: TabScore { tab: screenItem.score }
    }
    Loader {
        active: screenItem.tools !== null
        visible: screenItem.tabs !== null && screenItem.tabs.toolsVisible
        y: screenItem.tabsY
        width: screenItem.width
        height: screenItem.height - screenItem.tabsY
        sourceComponent: TabTools { tab: screenItem.tools }
    }
}
