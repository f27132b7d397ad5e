// A drop-down list of the game, drawn flat in felt and gold like the buttons: no layered
// shadow to render behind it or its list (a shader the software renderer does not draw), its
// lines lit without the style's ripple, and its arrow a letter of the font rather than a
// picture, so the first screen's frame draws no picture besides the aces.
import QtQuick
import QtQuick.Controls.Material

ComboBox {
    id: box
    font.pixelSize: Theme.fontSize
    Accessible.role: Accessible.ComboBox
    // Where the arrow sits in from the edge, as the style's own arrow did.
    readonly property int indicatorMargin: 14
    indicator: Text {
        x: box.mirrored ? box.indicatorMargin : box.width - width - box.indicatorMargin
        y: box.topPadding + (box.availableHeight - height) / 2
        width: 24
        horizontalAlignment: Text.AlignHCenter
        text: "\u25BE"
        // The small flat arrow of the style, not a letter as big as the text.
        font.pixelSize: 17
        color: box.enabled ? box.Material.foreground : box.Material.hintTextColor
        Accessible.ignored: true
    }
    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 44
        radius: 8
        antialiasing: Theme.smoothEdges
        color: box.pressed ? Qt.darker(Theme.feltLight, 1.25) : Theme.feltLight
        border.color: box.activeFocus ? Theme.ink : Theme.gold
        border.width: box.activeFocus ? 3 : 1
    }
    popup.background: Rectangle {
        radius: 2
        color: box.popup.Material.dialogColor
        border.color: Theme.gold
        border.width: 1
    }
    delegate: GameItemDelegate {
        required property int index
        required property string modelData
        width: ListView.view.width
        implicitHeight: box.Material.menuItemHeight
        text: modelData
        font: box.font
        Material.foreground: box.currentIndex === index ? box.Material.accent : box.Material.foreground
        highlighted: box.highlightedIndex === index
        hoverEnabled: box.hoverEnabled
    }
}
