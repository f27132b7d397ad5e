// Confirms the card the human dropped on the table.
import QtQuick
import QtQuick.Layouts

PopupLayout {
    id: dialog
    cancelButton: btnNee
    GameLabel {
        text: dialog.popup.txtKaart
        font.pixelSize: Theme.titleFontSize
        font.bold: true
        color: Theme.gold
        Layout.alignment: Qt.AlignHCenter
    }
    RowLayout {
        spacing: 25
        Layout.alignment: Qt.AlignHCenter
        GameButton { objectName: "btnLeggen"; primary: true; text: dialog.popup.leggenLabel; onActivated: dialog.popup.leggen() }
        GameButton { id: btnNee; objectName: "btnNee"; text: dialog.popup.neeLabel; onActivated: dialog.popup.nee() }
    }
}
