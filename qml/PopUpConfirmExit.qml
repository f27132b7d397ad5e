// "Exit?" with "Ja" and "Nee" side by side.
import QtQuick
import QtQuick.Layouts

PopupLayout {
    id: dialog
    cancelButton: btnNee
    GameLabel {
        text: dialog.popup.text
        font.pixelSize: Theme.titleFontSize
        Layout.alignment: Qt.AlignHCenter
    }
    RowLayout {
        spacing: 25
        Layout.alignment: Qt.AlignHCenter
        GameButton { objectName: "btnJa"; primary: true; text: dialog.popup.jaLabel; onActivated: dialog.popup.ja() }
        GameButton { id: btnNee; objectName: "btnNee"; text: dialog.popup.neeLabel; onActivated: dialog.popup.nee() }
    }
}
