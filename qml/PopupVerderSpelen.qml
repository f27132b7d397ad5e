// After "Start", when the last party was left unfinished: play it on, or begin anew.
import QtQuick
import QtQuick.Layouts

PopupLayout {
    id: dialog
    GameLabel {
        text: dialog.popup.text
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Layout.maximumWidth: dialog.popup.width - 70
    }
    RowLayout {
        spacing: 25
        Layout.alignment: Qt.AlignHCenter
        GameButton {
            objectName: "btnVerder"
            primary: true
            focus: true
            text: dialog.popup.verderLabel
            onActivated: dialog.popup.verder()
        }
        GameButton { objectName: "btnNieuw"; text: dialog.popup.nieuwLabel; onActivated: dialog.popup.nieuw() }
    }
}
