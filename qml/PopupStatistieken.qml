// The statistics of the games played here: a row per contract, then the totals; it scrolls on
// a small screen.
import QtQuick
import QtQuick.Layouts

PopupLayout {
    id: dialog
    scrolls: true
    alignTop: true
    readonly property int cellFontSize: dialog.popup.width < 600 ? Theme.fontSize - 6 : Theme.fontSize - 3

    GameLabel {
        text: dialog.popup.title
        font.pixelSize: Theme.titleFontSize
        font.bold: true
        Layout.alignment: Qt.AlignHCenter
    }
    GridLayout {
        columns: dialog.popup.headings.length
        columnSpacing: 10
        rowSpacing: 4
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: dialog.popup.width - 70
        Repeater {
            model: dialog.popup.headings
            GameLabel {
                required property string modelData
                required property int index
                text: modelData
                color: Theme.gold
                font.pixelSize: dialog.cellFontSize
                wrapMode: Text.WordWrap
                horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                Layout.maximumWidth: index === 0 ? 220 : 90
                Layout.fillWidth: true
            }
        }
        Repeater {
            // Every cell of every row, row by row: the grid puts them in their columns.
            model: [].concat(...dialog.popup.rows)
            GameLabel {
                required property string modelData
                required property int index
                text: modelData
                font.pixelSize: dialog.cellFontSize
                wrapMode: Text.WordWrap
                horizontalAlignment: index % dialog.popup.headings.length === 0 ? Text.AlignLeft : Text.AlignRight
                Layout.maximumWidth: index % dialog.popup.headings.length === 0 ? 220 : 90
                Layout.fillWidth: true
            }
        }
    }
    Repeater {
        model: dialog.popup.summary
        GameLabel {
            required property string modelData
            text: modelData
            Layout.alignment: Qt.AlignHCenter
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
