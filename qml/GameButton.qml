// A button of the game. A withdrawn button stays in its place, dimmed, and does nothing.
import QtQuick
import QtQuick.Controls.Material

Button {
    id: button
    property bool withdrawn: false
    signal activated()

    opacity: withdrawn ? Theme.withdrawnOpacity : 1
    font.pixelSize: Theme.fontSize
    font.capitalization: Font.MixedCase
    Material.background: Theme.feltLight
    Material.foreground: Theme.ink
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.ignored: withdrawn
    onClicked: if (!withdrawn) activated()
}
