// The four cards of the last trick won, face up across the middle of the stage, which the
// table lays out itself; the button stands at the bottom.
import QtQuick
import QtQuick.Layouts

PopupLayout {
    id: dialog
    cancelButton: btnBack
    panelVisible: false
    alignBottom: true
    // The table places the cards in stage coordinates.
    Component.onCompleted: dialog.popup.placeCardsHolder(0, 0)
    GameButton {
        id: btnBack
        objectName: "btnBack"
        primary: true
        text: dialog.popup.backLabel
        Layout.alignment: Qt.AlignHCenter
        onActivated: dialog.popup.back()
    }
}
