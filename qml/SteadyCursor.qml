// The text cursor of the game's fields: Material's, without the blink. A blinking cursor
// redraws the whole window twice a second for as long as a field has the focus.
import QtQuick
import QtQuick.Controls.Material

Rectangle {
    color: parent.Material.accentColor
    width: 2
    visible: parent.activeFocus && !parent.readOnly && parent.selectionStart === parent.selectionEnd
}
