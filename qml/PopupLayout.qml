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
    // The cancelling answer ("Nee", "Annuleer", "Ga terug") that Escape gives, where there is one.
    property Item cancelButton: null
    // The width the dialog gives its texts: the panel makes room for it up to the stage's edges,
    // its margins narrowing where the stage is too narrow for both.
    property real textWidth: 0
    readonly property real margin: textWidth > 0 ? Math.max(0, Math.min(25, (width - textWidth) / 2)) : 25
    default property alias content: column.data

    width: popup.width
    height: popup.height

    // The controls that take the keys, in the order they are laid out.
    function controls() {
        const found = []
        const walk = (item) => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible || !child.enabled)
                    continue
                if (child.activeFocusOnTab)
                    found.push(child)
                else
                    walk(child)
            }
        }
        walk(column)
        return found
    }

    // The keys start on the answer the dialog expects most, drawn in gold; on the first control
    // when that answer is not offered. A dialog is filled in just after it shows, so which
    // answers it offers is known a moment later.
    function focusMainAnswer() {
        const all = controls()
        const main = all.find(control => control.primary === true)
        if (main || all.length > 0)
            (main || all[0]).forceActiveFocus(Qt.OtherFocusReason)
    }
    Component.onCompleted: Qt.callLater(focusMainAnswer)

    // The arrows a focused control leaves alone go round the dialog's controls, as Tab does.
    function moveFocus(step) {
        const all = controls()
        if (all.length === 0)
            return
        const at = all.findIndex(control => control.activeFocus)
        const next = at < 0 ? 0 : (at + step + all.length) % all.length
        all[next].forceActiveFocus(step > 0 ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Right || event.key === Qt.Key_Down)
            moveFocus(1)
        else if (event.key === Qt.Key_Left || event.key === Qt.Key_Up)
            moveFocus(-1)
        else if (event.key !== Qt.Key_Escape)
            return
        else if (frame.cancelButton && !frame.cancelButton.withdrawn)
            frame.cancelButton.activated()
        // Escape in a dialog without a cancelling answer does nothing at all.
        event.accepted = true
    }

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
            width: frame.panelVisible
                   ? Math.min(frame.textWidth > 0 ? flick.width : flick.width - 20,
                              Math.max(column.implicitWidth + 2 * frame.margin, 260))
                   : flick.width
            height: column.implicitHeight + 50
            radius: 14
            color: frame.panelVisible ? Theme.panel : "transparent"
            border.color: frame.panelVisible ? Theme.gold : "transparent"
            border.width: 2

            ColumnLayout {
                id: column
                x: frame.margin
                y: 25
                width: panel.width - 2 * frame.margin
                spacing: 25
            }
        }
    }
}
