// The four cards of the last trick won, face up, with the button at the bottom.
import QtQuick
import QtQuick.Layouts

PopupLayout {
    id: dialog
    panelVisible: false
    CardRow {
        popup: dialog.popup
        stage: dialog.stage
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
