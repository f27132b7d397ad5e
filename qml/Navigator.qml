// The screen navigator: one screen at a time, fading from one to the next.
import QtQuick
import Tarvel

FocusScope {
    id: navigator
    required property TableViewModel table
    readonly property string current: table ? table.navigator.currentScreen : ""

    component Screen: Loader {
        property string name
        readonly property bool shown: navigator.current === name
        anchors.fill: parent
        active: shown || opacity > 0
        visible: opacity > 0
        opacity: shown ? 1 : 0
        focus: shown
        Behavior on opacity { NumberAnimation { duration: Theme.fadeMs } }
    }

    Screen {
        name: "SCREEN_GAME"
        sourceComponent: ScreenGame {
            tabs: navigator.table.tabs
            berichten: navigator.table.berichten
            score: navigator.table.score
            tools: navigator.table.tools
        }
    }
    Screen {
        name: "SCREEN_ANALYTICS_QUESTION"
        sourceComponent: ScreenVraagGoogleAnalytics { screen: navigator.table.screenAnalytics }
    }
    Screen {
        name: "SCREEN_JOIN"
        sourceComponent: ScreenJoin { screen: navigator.table.screenJoin }
    }
}
