// One line of the message log in full.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts

PopupLayout {
    id: dialog
    TextArea {
        text: dialog.popup.txtMessage
        readOnly: true
        wrapMode: TextEdit.Wrap
        font.pixelSize: Theme.fontSize
        color: Theme.ink
        Layout.preferredWidth: Math.min(500, dialog.popup.width - 70)
        Layout.alignment: Qt.AlignHCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    GameButton {
        objectName: "btnOk"
        primary: true
        text: dialog.popup.okLabel
        Layout.alignment: Qt.AlignHCenter
        onActivated: dialog.popup.ok()
    }
}
