// Keeps the new zoom, or undoes it when the countdown runs out.
import QtQuick
import QtQuick.Layouts

PopupLayout {
    id: dialog
    cancelButton: btnAnnuleer
    alignTop: true
    GameLabel {
        text: dialog.popup.countdownText
        font.pixelSize: Theme.titleFontSize
        Layout.alignment: Qt.AlignHCenter
        Accessible.role: Accessible.Indicator
    }
    RowLayout {
        spacing: 25
        Layout.alignment: Qt.AlignHCenter
        GameButton { objectName: "btnOk"; primary: true; text: dialog.popup.okLabel; onActivated: dialog.popup.ok() }
        GameButton { id: btnAnnuleer; objectName: "btnAnnuleer"; text: dialog.popup.annuleerLabel; onActivated: dialog.popup.annuleer() }
    }
}
