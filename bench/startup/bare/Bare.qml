// The floor of the game's start-up: an application window with a text and a button, in the
// controls' default style, as big as the screen.
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    title: "Bare"
    visible: true
    // Without a window manager nobody honours a full-screen request: the screen's size.
    x: 0
    y: 0
    width: Screen.width
    height: Screen.height
    color: "#1f5a35"

    Column {
        anchors.centerIn: parent
        spacing: 20
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Treedt de kamer binnen"
            color: "#f4ecd6"
            font.pixelSize: 22
        }
        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Start"
        }
    }
}
