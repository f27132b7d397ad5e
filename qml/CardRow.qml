// The place of a dialog's row of cards. The cards are drawn by the table's renderer from the
// left edge of the stage, as on the table; the row tells the dialog how far down it sits.
import QtQuick
import QtQuick.Layouts

Item {
    id: row
    required property QtObject popup
    // The item whose coordinates are the stage's.
    required property Item stage

    Layout.fillWidth: true
    Layout.preferredHeight: row.popup.cardRowHeight
    Accessible.role: Accessible.List
    Accessible.name: "Kaarten"

    function place() {
        const p = row.mapToItem(row.stage, 0, 0)
        row.popup.placeCardsHolder(0, p.y)
    }
    onYChanged: Qt.callLater(place)
    Component.onCompleted: Qt.callLater(place)
    Connections {
        target: row.popup
        function onSizeChanged() { Qt.callLater(row.place) }
    }
}
