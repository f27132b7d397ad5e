// The statistics of the games played here: a name and a line of numbers per contract, then the
// totals; it scrolls on a small screen.
import QtQuick
import QtQuick.Layouts

PopupLayout {
    id: dialog
    scrolls: true
    alignTop: true
    readonly property int detailFontSize: dialog.popup.width < 600 ? Theme.fontSize - 5 : Theme.fontSize - 3

    GameLabel {
        text: dialog.popup.title
        font.pixelSize: Theme.titleFontSize
        font.bold: true
        Layout.alignment: Qt.AlignHCenter
    }
    // The contracts close together, then the totals: it all fits a phone's screen.
    ColumnLayout {
        spacing: 6
        Layout.fillWidth: true
        Layout.maximumWidth: dialog.popup.width - 70
        Repeater {
            model: dialog.popup.rows
            ColumnLayout {
                required property var modelData
                spacing: 0
                Layout.fillWidth: true
                GameLabel {
                    text: modelData[0]
                    color: Theme.gold
                    font.bold: true
                    font.pixelSize: dialog.detailFontSize + 2
                    Layout.fillWidth: true
                }
                GameLabel {
                    text: modelData[1]
                    font.pixelSize: dialog.detailFontSize
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
            }
        }
    }
    ColumnLayout {
        spacing: 4
        Layout.alignment: Qt.AlignHCenter
        Repeater {
            model: dialog.popup.summary
            GameLabel {
                required property string modelData
                text: modelData
                Layout.alignment: Qt.AlignHCenter
            }
        }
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
