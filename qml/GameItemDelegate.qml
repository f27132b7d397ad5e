// A line of a list of the game: Material's, lit while it is pointed at, focused or pressed by
// a plain colour that the software renderer places where the line is, not the style's ripple.
import QtQuick
import QtQuick.Controls.Material

ItemDelegate {
    id: line
    background: Rectangle {
        implicitHeight: line.Material.delegateHeight
        color: line.highlighted ? line.Material.listHighlightColor
             : line.enabled && (line.down || line.visualFocus || line.hovered) ? line.Material.rippleColor
             : "transparent"
    }
}
