// Asks before all cards are gathered and dealt again.
import QtQuick
import QtQuick.Layouts

PopupLayout {
    id: dialog
    cancelButton: btnAnnuleer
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
        GameButton { objectName: "btnOk"; primary: true; text: dialog.popup.okLabel; onActivated: dialog.popup.ok() }
        GameButton { id: btnAnnuleer; objectName: "btnAnnuleer"; text: dialog.popup.annuleerLabel; onActivated: dialog.popup.annuleer() }
    }
}
