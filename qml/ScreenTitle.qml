// The title bar of a start screen.
import QtQuick
import QtQuick.Controls.Material

ToolBar {
    id: bar
    property string title
    Material.background: Theme.feltDark
    // Flat: the gold rule below is its edge, and no layered shadow is rendered.
    Material.elevation: 0
    height: 56
    Accessible.role: Accessible.TitleBar
    Accessible.name: title

    Label {
        anchors.centerIn: parent
        text: bar.title
        font.pixelSize: Theme.titleFontSize
        font.bold: true
        color: Theme.gold
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        color: Theme.gold
    }
}
