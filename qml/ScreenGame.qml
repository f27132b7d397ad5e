// The controls of the game screen over the table: the tab bar and the three panels under it.
// The table, the cards and the labels are the display tree's, drawn underneath.
import QtQuick

Item {
    id: screenItem
    // The tab bar's model: where the bar and the panels lie, and the panels once built.
    required property QtObject tabs
    readonly property bool built: tabs.berichten !== null

    component Panel: Loader {
        y: screenItem.tabs.panelsY
        width: screenItem.width
        height: screenItem.height - y
    }

    Loader {
        active: screenItem.built
        y: screenItem.tabs.barY
        sourceComponent: TabBar {
            tabs: screenItem.tabs
            barWidth: Math.min(screenItem.tabs.barWidth, screenItem.width)
        }
    }
    Panel {
        active: screenItem.built
        visible: screenItem.tabs.berichtenVisible
        sourceComponent: TabBerichten { tab: screenItem.tabs.berichten }
    }
    Panel {
        active: screenItem.built
        visible: screenItem.tabs.scoreVisible
        sourceComponent: TabScore { tab: screenItem.tabs.score }
    }
    Panel {
        active: screenItem.built
        visible: screenItem.tabs.toolsVisible
        sourceComponent: TabTools { tab: screenItem.tabs.tools }
    }
}
