// The frame every dialog shares: it fills the stage and centres its controls in one column,
// 25 apart with 25 around, on a felt panel over the dimmed table.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts

Item {
    id: frame
    required property QtObject popup
    // The item whose coordinates are the stage's, for the dialogs that show cards.
    property Item stage: null
    // Only the info panel scrolls.
    property bool scrolls: false
    // Aligns the column at the top of the stage instead of its middle.
    property bool alignTop: false
    // Aligns the column at the bottom of the stage (the last trick fills the middle).
    property bool alignBottom: false
    // The cards of a dialog are drawn under its controls: a dialog that shows cards keeps its
    // column clear of the felt panel.
    property bool panelVisible: true
    default property alias content: column.data

    width: popup.width
    height: popup.height

    // Keeps every touch from the table below while the dialog shows.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    Flickable {
        id: flick
        anchors.fill: parent
        interactive: frame.scrolls && contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: Math.max(height, panel.height + 50)
        clip: true
        ScrollBar.vertical: ScrollBar { visible: flick.interactive }

        Rectangle {
            id: panel
            x: (flick.width - width) / 2
            y: frame.alignTop ? 25
             : frame.alignBottom ? Math.max(25, flick.height - height - 25)
             : Math.max(25, (flick.height - height) / 2)
            width: frame.panelVisible ? Math.min(flick.width - 20, Math.max(column.implicitWidth + 50, 260))
                                      : flick.width
            height: column.implicitHeight + 50
            radius: 14
            color: frame.panelVisible ? Theme.panel : "transparent"
            border.color: frame.panelVisible ? Theme.gold : "transparent"
            border.width: 2

            ColumnLayout {
                id: column
                x: 25
                y: 25
                width: panel.width - 50
                spacing: 25
            }
        }
    }
}
