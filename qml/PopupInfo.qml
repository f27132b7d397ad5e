// About the game: who made it, its version, and a wish.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts

PopupLayout {
    id: dialog
    cancelButton: btnBack
    scrolls: true
    textWidth: popup.textWidth
    TextArea {
        objectName: "txtInfo"
        text: dialog.popup.text
        wrapMode: TextEdit.Wrap
        cursorDelegate: SteadyCursor { }
        font.pixelSize: Theme.fontSize
        color: Theme.ink
        Layout.preferredWidth: dialog.popup.textWidth
        Layout.alignment: Qt.AlignHCenter
        Accessible.role: Accessible.EditableText
        Accessible.name: "Info"
        // Tab leaves the text for the button instead of writing a tab into it.
        Keys.onTabPressed: btnBack.forceActiveFocus(Qt.TabFocusReason)
        Keys.onBacktabPressed: btnBack.forceActiveFocus(Qt.BacktabFocusReason)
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
