import QtQuick
import QtQuick.Controls

Rectangle {
    color: "#1f5a35"
    Button {
        anchors.centerIn: parent
        text: "Start"
    }
}
