// The window's content: the logical stage, fitted and centred and magnified by the zoom,
// holding in drawing order the screens' display layer, the screens' controls, the dimming
// layer, the dialogs' cards and the dialogs' controls.
import QtQuick
import Tarvel

Item {
    id: root
    required property TarvelSinglePlayerMain main
    readonly property TableViewModel table: main.table

    Item {
        id: stage
        x: root.main.stageX
        y: root.main.stageY
        width: root.main.stageWidth
        height: root.main.stageHeight
        scale: root.main.stageScale
        transformOrigin: Item.TopLeft
        clip: true

        // The carpet, the table, the cards and the labels of the game screen.
        SceneView {
            anchors.fill: parent
            atlas: root.main.atlas
            node: root.table ? root.table.contentNode : undefined
            Accessible.role: Accessible.Graphic
            Accessible.name: "Tafel"
        }

        Navigator {
            id: navigator
            anchors.fill: parent
            table: root.table
            pixelScale: root.main.stageScale * Screen.devicePixelRatio
            picturesShown: root.main.firstFrameDone
            focus: true
        }

        // The dimming layer: while it shows, nothing under it can be touched.
        SceneView {
            anchors.fill: parent
            atlas: root.main.atlas
            node: root.table ? root.table.fuzzyNode : undefined
            Accessible.ignored: true
        }
        // The cards a dialog shows.
        SceneView {
            anchors.fill: parent
            atlas: root.main.atlas
            node: root.table ? root.table.overlayNode : undefined
            Accessible.role: Accessible.Graphic
            Accessible.name: "Kaarten"
        }

        Loader {
            id: dialog
            anchors.fill: parent
            readonly property QtObject shown: root.table ? root.table.popupManager.shownPopup : null
            // What had the keys before the first of the dialogs that followed each other.
            property Item focusBefore: null
            onShownChanged: {
                if (shown) {
                    if (!focusBefore)
                        focusBefore = root.Window.activeFocusItem
                    // The screen under a dialog takes no keys: Tab goes round the dialog alone.
                    navigator.enabled = false
                    setSource("qrc:/Tarvel/" + shown.viewName + ".qml", { popup: shown, stage: stage })
                } else {
                    source = ""
                }
            }
            // The keys go to the dialog while one shows, and back where they were after.
            onLoaded: forceActiveFocus()
            onSourceChanged: {
                if (source != "")
                    return
                navigator.enabled = true
                const back = focusBefore && focusBefore.visible && focusBefore.enabled ? focusBefore : navigator
                focusBefore = null
                back.forceActiveFocus()
            }
        }

        Image {
            anchors.centerIn: parent
            source: visible ? root.main.splash : ""
            visible: root.table === null
        }
    }

    // The views that come after the join screen are made ready once it shows.
    Connections {
        target: root.main
        function onFirstFrameShown() {
            navigator.prepare()
            Theme.smoothEdges = true
        }
    }
}
