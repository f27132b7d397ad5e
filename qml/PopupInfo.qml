// About the game: who made it, its version, and a wish.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts

PopupLayout {
    id: dialog
    scrolls: true
    TextArea {
        text: dialog.popup.text
        wrapMode: TextEdit.Wrap
        font.pixelSize: Theme.fontSize
        color: Theme.ink
        Layout.preferredWidth: Math.min(dialog.popup.textWidth, dialog.popup.width - 70)
        Layout.alignment: Qt.AlignHCenter
        Accessible.role: Accessible.EditableText
        Accessible.name: "Info"
    }
    GameButton {
        objectName: "btnBack"
        focus: true
        primary: true
        text: dialog.popup.backLabel
        Layout.alignment: Qt.AlignHCenter
        onActivated: dialog.popup.back()
    }
}
