// The zoom on the slider was not applied: start anyway, or go back and apply it.
import QtQuick
import QtQuick.Layouts

PopupLayout {
    id: dialog
    cancelButton: btnAnnuleer
    alignTop: true
    textWidth: popup.labelWidth
    GameLabel {
        objectName: "lblText"
        text: dialog.popup.text
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Layout.maximumWidth: dialog.popup.labelWidth
    }
    RowLayout {
        spacing: 25
        Layout.alignment: Qt.AlignHCenter
        GameButton { objectName: "btnOk"; primary: true; text: dialog.popup.okLabel; onActivated: dialog.popup.ok() }
        GameButton { id: btnAnnuleer; objectName: "btnAnnuleer"; text: dialog.popup.annuleerLabel; onActivated: dialog.popup.annuleer() }
    }
    GameLabel {
        objectName: "lblHint"
        text: dialog.popup.hint
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.inkDim
        Layout.fillWidth: true
        Layout.maximumWidth: dialog.popup.labelWidth
    }
}
