// The window's content: the logical stage, fitted and centred, holding the screens and the
// dialogs in their drawing order.
import QtQuick
import QtQuick.Controls.Material
import Tarvel

Item {
    id: root
    required property TarvelSinglePlayerMain main

    Item {
        id: stage
        x: root.main.stageX
        y: root.main.stageY
        width: root.main.stageWidth
        height: root.main.stageHeight
        scale: root.main.stageScale
        transformOrigin: Item.TopLeft
        clip: true

        SceneView {
            anchors.fill: parent
            atlas: root.main.atlas
            node: root.main.contentNode
        }

        Image {
            anchors.centerIn: parent
            source: root.main.splash
            visible: root.main.table === null
        }
    }
}
