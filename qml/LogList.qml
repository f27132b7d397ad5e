// A list of lines that only grows, under the table: one line per item, 30 high, and a smooth
// scroll to the line asked for. A line of columns shows them side by side.
import QtQuick
import QtQuick.Controls.Material

ListView {
    id: list
    required property QtObject tab
    property bool selectable: false

    model: tab
    height: tab.listHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: -1
    ScrollBar.vertical: ScrollBar { }
    Accessible.role: Accessible.List
    Accessible.name: tab.title

    function scrollTo(index) {
        // Where the list would stand with the line at the bottom, reached over the tab's time.
        const from = contentY
        positionViewAtIndex(index, ListView.End)
        const to = contentY
        contentY = from
        scroll.stop()
        scroll.from = from
        scroll.to = to
        scroll.start()
    }

    NumberAnimation {
        id: scroll
        target: list
        property: "contentY"
        duration: list.tab.scrollSeconds * 1000
        easing.type: Easing.OutCubic
    }

    delegate: GameItemDelegate {
        id: line
        required property int index
        required property var model
        width: list.width
        height: list.tab.itemHeight
        leftPadding: list.tab.itemLeftMargin
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        highlighted: list.selectable && list.tab.currentIndex === index
        Accessible.role: Accessible.ListItem
        Accessible.name: line.model.text
        // A line of the score sheet comes in columns, each in a cell of an equal share of the
        // width, so they stand under the names at any width; a log line is one cell.
        contentItem: Row {
            id: cells
            readonly property var texts: line.model.columns !== undefined ? line.model.columns : [line.model.text]
            Repeater {
                model: cells.texts
                Label {
                    required property int index
                    required property string modelData
                    objectName: "cell" + index
                    width: line.availableWidth / cells.texts.length
                    height: line.availableHeight
                    text: modelData
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: Theme.fontSize - 2
                    color: Theme.ink
                    // The line is read as one text.
                    Accessible.ignored: true
                }
            }
        }
        onClicked: if (list.selectable) list.tab.currentIndex = index
    }
}
