// The controls of the game screen over the table: the tab bar and the three panels under it.
// The table, the cards and the labels are the display tree's, drawn underneath.
import QtQuick

Item {
    id: screenItem
    // The tab bar's model: where the bar and the panels lie, and the panels once built.
    required property QtObject tabs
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
        Accessible.role: Accessible.List
        Accessible.name: screenItem.keys.gekozenKaart !== "" ? screenItem.keys.gekozenKaart : "Uw kaarten"
        Accessible.focusable: true
    }

    // Keys a focused control leaves alone come here: the arrows, Home and End pick a card of
    // the hand, which takes the keys from then on; Return and Space play the picked card; 1, 2
    // and 3 open the three tabs.
    Keys.onPressed: (event) => {
        const keys = screenItem.keys
        const tabs = screenItem.tabs
        switch (event.key) {
        case Qt.Key_1:
        case Qt.Key_2:
        case Qt.Key_3:
            if (tabs && event.key === Qt.Key_1)
                tabs.openBerichten()
            else if (tabs && event.key === Qt.Key_2)
                tabs.openScore()
            else if (tabs)
                tabs.openTools()
            event.accepted = true
            return
        case Qt.Key_Left: keys.pickPrevious(); break
        case Qt.Key_Right: keys.pickNext(); break
        case Qt.Key_Home: keys.pickFirst(); break
        case Qt.Key_End: keys.pickLast(); break
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space:
            keys.play()
            event.accepted = true
            return
        default:
            return
        }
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
}
