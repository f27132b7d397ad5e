// A drop-down list of the game, drawn flat in felt and gold like the buttons: no layered
// shadow to render behind it.
import QtQuick
import QtQuick.Controls.Material

ComboBox {
    id: box
    font.pixelSize: Theme.fontSize
    Accessible.role: Accessible.ComboBox
    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 44
        radius: 8
        color: box.pressed ? Qt.darker(Theme.feltLight, 1.25) : Theme.feltLight
        border.color: box.activeFocus ? Theme.ink : Theme.gold
        border.width: box.activeFocus ? 3 : 1
    }
}
