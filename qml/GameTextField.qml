// A one-line text field of the game: Material's, its underline mixed opaque with the ground it
// lies on. A see-through line would make the first screen's frame build a blended pipeline
// for it alone.
import QtQuick
import QtQuick.Controls.Material

TextField {
    id: field
    // What shows through Material's see-through underline.
    property color ground: Theme.felt
    font.pixelSize: Theme.fontSize
    cursorDelegate: SteadyCursor { }

    background: Rectangle {
        y: field.height - height - field.bottomPadding + 8
        implicitWidth: 120
        height: field.activeFocus || (field.enabled && field.hovered) ? 2 : 1
        color: field.activeFocus ? field.Material.accentColor
             : Qt.tint(field.ground, field.enabled && field.hovered ? field.Material.primaryTextColor
                                                                    : field.Material.hintTextColor)
    }
}
