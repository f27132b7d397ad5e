// The open miserie player's hand, in a row above the button.
import QtQuick
import QtQuick.Layouts

PopupLayout {
    id: dialog
    cancelButton: btnBack
    panelVisible: false
    CardRow {
        popup: dialog.popup
        stage: dialog.stage
    }
    GameButton {
        id: btnBack
        objectName: "btnBack"
        primary: true
        text: dialog.popup.backLabel
        Layout.alignment: Qt.AlignHCenter
        onActivated: dialog.popup.back()
    }
}
