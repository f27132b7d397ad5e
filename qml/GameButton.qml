// A button of the game: felt green with a gold rim, or gold for the main answer of a screen.
// A withdrawn button stays in its place, dimmed, and does nothing.
import QtQuick
import QtQuick.Controls.Material

Button {
    id: button
    property bool withdrawn: false
    // The answer a screen expects most: drawn in gold.
    property bool primary: false
    property color fill: primary ? Theme.gold : Theme.feltLight
    property color ink: primary ? Theme.feltDark : Theme.ink
    signal activated()

    opacity: withdrawn ? Theme.withdrawnOpacity : 1
    focusPolicy: withdrawn ? Qt.NoFocus : Qt.StrongFocus
    font.pixelSize: Theme.fontSize
    font.capitalization: Font.MixedCase
    font.bold: primary
    implicitHeight: 48
    leftPadding: 16
    rightPadding: 16
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.ignored: withdrawn

    contentItem: Label {
        text: button.text
        font: button.font
        color: button.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        implicitWidth: 96
        implicitHeight: 48
        radius: 8
        antialiasing: Theme.smoothEdges
        color: button.down && !button.withdrawn ? Qt.darker(button.fill, 1.25)
             : button.hovered && !button.withdrawn ? Qt.lighter(button.fill, 1.12) : button.fill
        border.color: button.activeFocus ? Theme.ink : Theme.gold
        border.width: button.activeFocus ? 3 : (button.primary ? 0 : 1)
    }

    onClicked: if (!withdrawn) activated()
    // Space presses a button; the enter keys do too, so a dialog can be answered from the keyboard.
    Keys.onReturnPressed: if (!withdrawn) activated()
    Keys.onEnterPressed: if (!withdrawn) activated()
}
