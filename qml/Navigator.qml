// The screen navigator: one screen at a time, fading from one to the next.
import QtQuick
import Tarvel

FocusScope {
    id: navigator
    required property TableViewModel table
    // Device pixels per stage unit, for pictures drawn at the size they show.
    property real pixelScale: 1
    // Whether the screens show their pictures: the window's first frame is drawn without them.
    property bool picturesShown: true
    readonly property string current: table ? table.navigator.currentScreen : ""

    // Each screen comes from its own file when it first shows, so the window's first frame
    // waits for the join screen only. What a screen is given stays up to date while it lives.
    component Screen: Loader {
        id: screen
        property string name
        property url view
        property var properties: ({})
        readonly property bool shown: navigator.current === name
        anchors.fill: parent
        active: shown || opacity > 0
        visible: opacity > 0
        opacity: shown ? 1 : 0
        focus: shown
        Behavior on opacity { NumberAnimation { duration: Theme.fadeMs } }

        function load() {
            if (active)
                setSource(view, properties)
            else
                source = ""
        }
        Component.onCompleted: load()
        // When another table takes over, the screen and what it is given change together: it
        // loads once both have.
        onActiveChanged: Qt.callLater(load)
        onPropertiesChanged: {
            if (item)
                for (const key in properties)
                    item[key] = properties[key]
        }
    }

    // While one table makes way for another (a party resumed) there is none for a moment.
    readonly property bool hasTable: table !== null
    Screen {
        name: navigator.hasTable ? navigator.table.gameScreenName : "none"
        view: "ScreenGame.qml"
        properties: navigator.hasTable ? { tabs: navigator.table.tabs, keys: navigator.table.keys,
                                           announcer: navigator.table.announcer,
                                           banner: navigator.table.resultBanner } : {}
    }
    Screen {
        name: navigator.hasTable ? navigator.table.analyticsScreenName : "none"
        view: "ScreenVraagGoogleAnalytics.qml"
        properties: navigator.hasTable ? { screen: navigator.table.screenAnalytics } : {}
    }
    Screen {
        name: navigator.hasTable ? navigator.table.joinScreenName : "none"
        view: "ScreenJoin.qml"
        properties: navigator.hasTable ? { screen: navigator.table.screenJoin, pixelScale: navigator.pixelScale,
                                           picturesShown: navigator.picturesShown } : {}
    }

    // The screens after the join screen are compiled while it shows, so Start does not wait.
    property var prepared: []
    function prepare() {
        prepared = ["ScreenVraagGoogleAnalytics.qml", "ScreenGame.qml"].map(
            file => Qt.createComponent(Qt.resolvedUrl(file), Component.Asynchronous))
    }
}
