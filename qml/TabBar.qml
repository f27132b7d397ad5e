// The three tab buttons under the table; the open one is marked in gold.
import QtQuick
import QtQuick.Controls.Material

Row {
    id: bar
    required property QtObject tabs
    // The buttons share this width between them.
    property real barWidth: tabs.barWidth
    readonly property real buttonWidth: (barWidth - 2 * spacing) / 3
    spacing: tabs.barGap
    Accessible.role: Accessible.PageTabList
    Accessible.name: "Tabbladen"

    component TabButtonItem: GameButton {
        property bool open: false
        width: bar.buttonWidth
        height: 56
        font.pixelSize: Theme.fontSize - 1
        leftPadding: 6
        rightPadding: 6
        fill: open ? Theme.goldDark : Theme.feltDark
        ink: Theme.ink
        Accessible.role: Accessible.PageTab
    }

    TabButtonItem {
        text: bar.tabs.berichtenLabel
        open: bar.tabs.berichtenVisible
        onActivated: bar.tabs.openBerichten()
    }
    TabButtonItem {
        text: bar.tabs.scoreLabel
        open: bar.tabs.scoreVisible
        onActivated: bar.tabs.openScore()
    }
    TabButtonItem {
        text: bar.tabs.toolsLabel
        open: bar.tabs.toolsVisible
        onActivated: bar.tabs.openTools()
    }
}
