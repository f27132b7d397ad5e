// The game just played, over the table in the pause after it: the contract, whether its side
// made it, and every seat's points of the game and running total. It takes no touch, so the
// table and the tabs under it stay as they were.
import QtQuick
import QtQuick.Layouts

Rectangle {
    id: frame
    required property QtObject result
    // The stage's width: the banner keeps 10 from each edge and is at most 440 wide.
    required property real stageWidth
    readonly property int columnWidth: Math.min(90, width / 5)

    width: Math.min(stageWidth - 20, 440)
    x: (stageWidth - width) / 2
    y: result.top
    height: column.implicitHeight + 28
    radius: 14
    // Opaque: the last trick still lies on the table under it.
    color: Theme.feltDark
    border.color: Theme.gold
    border.width: 2
    Accessible.role: Accessible.AlertMessage
    Accessible.name: result.spokenText

    opacity: 0
    Component.onCompleted: opacity = 1
    Behavior on opacity { NumberAnimation { duration: Theme.fadeMs } }

    ColumnLayout {
        id: column
        x: 16
        y: 14
        width: frame.width - 32
        spacing: 4

        GameLabel {
            objectName: "resultTitle"
            text: frame.result.title
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            color: Theme.gold
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        GameLabel {
            objectName: "resultVerdict"
            text: frame.result.verdict
            color: frame.result.made ? Theme.ink : Theme.inkDim
            font.italic: !frame.result.made
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.bottomMargin: 6
            Accessible.ignored: true
        }

        component Cell: GameLabel {
            Layout.preferredWidth: frame.columnWidth
            horizontalAlignment: Text.AlignRight
            Accessible.ignored: true
        }
        RowLayout {
            Item { Layout.fillWidth: true }
            Cell { text: frame.result.pointsHeader; color: Theme.inkDim; font.pixelSize: Theme.fontSize - 4 }
            Cell { text: frame.result.totalsHeader; color: Theme.inkDim; font.pixelSize: Theme.fontSize - 4 }
        }
        Repeater {
            model: frame.result.names
            RowLayout {
                id: seatRow
                required property int index
                required property string modelData
                GameLabel {
                    text: seatRow.modelData
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Accessible.ignored: true
                }
                Cell {
                    objectName: "resultPoints" + seatRow.index
                    text: frame.result.points[seatRow.index]
                    font.bold: true
                }
                Cell { text: frame.result.totals[seatRow.index] }
            }
        }
    }
}
