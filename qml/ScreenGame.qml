// The controls of the game screen over the table: the tab bar, the three panels under it and
// the banner with the result of a game.
// The table, the cards and the labels are the display tree's, drawn underneath.
import QtQuick

Item {
    id: screenItem
    // The tab bar's model: where the bar and the panels lie, and the panels once built.
    required property QtObject tabs
    // The result of a game, over the table in the pause after it.
    property QtObject banner: null
    readonly property bool built: tabs.berichten !== null
    // The human's hand from the keyboard.
    required property QtObject keys
    // What a reader of the screen is told as the game goes on.
    required property QtObject announcer

    component Panel: Loader {
        y: screenItem.tabs.panelsY
        width: screenItem.width
        height: screenItem.height - y
    }

    // A text that nobody sees and a reader of the screen hears each time it changes: the latest
    // announcement of the game.
    Item {
        objectName: "aankondiging"
        width: 1
        height: 1
        Accessible.role: Accessible.StaticText
        Accessible.name: screenItem.announcer.text
    }

    // Where the keys of the hand go. A reader of the screen hears the picked card.
    Item {
        id: hand
        focus: true
        // Tab comes back to the hand after the controls.
        activeFocusOnTab: true
        Accessible.role: Accessible.List
        Accessible.name: screenItem.keys.gekozenKaart !== "" ? screenItem.keys.gekozenKaart : "Uw kaarten"
        Accessible.focusable: true
    }

    // Keys a focused control leaves alone come here: the arrows, Home and End pick a card of
    // the hand, which takes the keys from then on; Return and Space play the picked card; 1, 2
    // and 3 open the three tabs and give the keys to the hand.
    Keys.onPressed: (event) => {
        const keys = screenItem.keys
        const tabs = screenItem.tabs
        const key = event.key
        if (key === Qt.Key_Left)
            keys.pickPrevious()
        else if (key === Qt.Key_Right)
            keys.pickNext()
        else if (key === Qt.Key_Home)
            keys.pickFirst()
        else if (key === Qt.Key_End)
            keys.pickLast()
        else if (key === Qt.Key_Return || key === Qt.Key_Enter || key === Qt.Key_Space) {
            // The keys stay where they are: the confirmation may have taken them already.
            keys.play()
            event.accepted = true
            return
        } else if (key === Qt.Key_1 && tabs)
            tabs.openBerichten()
        else if (key === Qt.Key_2 && tabs)
            tabs.openScore()
        else if (key === Qt.Key_3 && tabs)
            tabs.openTools()
        else
            return
        // The control that had the keys may be on a tab just closed: the hand takes them.
        hand.forceActiveFocus()
        event.accepted = true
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
    Loader {
        active: screenItem.banner !== null && screenItem.banner.shown
        sourceComponent: ResultBanner { result: screenItem.banner; stageWidth: screenItem.width }
    }
}
