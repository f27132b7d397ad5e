// The tools: confirmation, last trick, redeal, speed, zoom, info, analytics consent, exit and
// the statistics, in rows of a fixed height so every control keeps its place.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts

Item {
    id: tabItem
    required property QtObject tab
    readonly property int rowHeight: 48
    readonly property int buttonWidth: Math.min(190, (tab.width - 20) * 0.36)
    readonly property int labelWidth: Math.min(150, (tab.width - 20) * 0.24)
    readonly property int toolFontSize: tab.width < 600 ? Theme.fontSize - 4 : Theme.fontSize - 1

    Rectangle {
        anchors.fill: parent
        color: Theme.feltDark
        opacity: 0.85
    }

    GridLayout {
        id: grid
        x: 5
        y: 5
        columns: 3
        rowSpacing: 5
        columnSpacing: 5

        // Row 1
        GameButton {
            id: btnLaatsteSlag
            text: tabItem.tab.laatsteSlagLabel
            Layout.preferredWidth: tabItem.buttonWidth
            Layout.preferredHeight: tabItem.rowHeight
            font.pixelSize: tabItem.toolFontSize
            leftPadding: 6
            rightPadding: 6
            onActivated: tabItem.tab.laatsteSlagInkijken()
        }
        GameLabel {
            text: tabItem.tab.bevestigingLabel
            Layout.preferredWidth: tabItem.labelWidth
        }
        GameSwitch {
            id: toggleBevestiging
            checked: tabItem.tab.bevestiging
            onToggled: tabItem.tab.bevestiging = checked
            Layout.preferredHeight: tabItem.rowHeight
            Accessible.role: Accessible.CheckBox
            Accessible.name: tabItem.tab.bevestigingLabel
        }

        // Row 2
        GameButton {
            id: btnHerverdeel
            text: tabItem.tab.herverdeelLabel
            withdrawn: !tabItem.tab.herverdeelOffered
            Layout.preferredWidth: tabItem.buttonWidth
            Layout.preferredHeight: tabItem.rowHeight
            font.pixelSize: tabItem.toolFontSize
            leftPadding: 6
            rightPadding: 6
            onActivated: tabItem.tab.herverdeelKaarten()
        }
        GameLabel {
            text: tabItem.tab.snelheidLabel
            Layout.preferredWidth: tabItem.labelWidth
        }
        GameSlider {
            ground: "transparent"
            id: sliderSnelheid
            from: tabItem.tab.snelheidMinimum
            to: tabItem.tab.snelheidMaximum
            value: tabItem.tab.snelheid
            stepSize: 0.25
            snapMode: Slider.NoSnap
            onMoved: tabItem.tab.snelheid = value
            Layout.preferredWidth: tabItem.tab.snelheidSliderWidth
            Layout.preferredHeight: tabItem.rowHeight
            Accessible.role: Accessible.Slider
            Accessible.name: tabItem.tab.snelheidLabel
        }

        // Row 3, only where the display offers a choice of zoom
        GameLabel {
            visible: tabItem.tab.zoomOffered
            text: tabItem.tab.zoomLabel
            font.pixelSize: Theme.fontSize - 3
            lineHeight: 0.9
            Layout.preferredWidth: tabItem.buttonWidth
            Layout.preferredHeight: tabItem.rowHeight
            verticalAlignment: Text.AlignVCenter
        }
        GameSlider {
            ground: "transparent"
            id: sliderZoom
            visible: tabItem.tab.zoomOffered
            from: tabItem.tab.zoomMinimum
            to: tabItem.tab.zoomMaximum
            value: tabItem.tab.zoomValue
            stepSize: 0.05
            snapMode: Slider.NoSnap
            onMoved: tabItem.tab.zoomValue = value
            Layout.preferredWidth: tabItem.labelWidth
            Layout.preferredHeight: tabItem.rowHeight
            Accessible.role: Accessible.Slider
            Accessible.name: "Zoom"
        }
        GameButton {
            id: btnResize
            visible: tabItem.tab.zoomOffered
            text: tabItem.tab.herschaalLabel
            Layout.preferredHeight: tabItem.rowHeight
            onActivated: tabItem.tab.herschaal()
        }

        // The statistics' row
        GameButton {
            id: btnStatistieken
            // A row of its own before "Info", so that "Exit" stays the last control.
            Layout.columnSpan: 3
            text: tabItem.tab.statistiekenLabel
            Layout.preferredWidth: tabItem.buttonWidth
            Layout.preferredHeight: tabItem.rowHeight
            font.pixelSize: tabItem.toolFontSize
            leftPadding: 6
            rightPadding: 6
            onActivated: tabItem.tab.statistieken()
        }

        // Row 4
        GameButton {
            id: btnInfo
            text: tabItem.tab.infoLabel
            Layout.preferredWidth: tabItem.buttonWidth
            Layout.preferredHeight: tabItem.rowHeight
            font.pixelSize: tabItem.toolFontSize
            leftPadding: 6
            rightPadding: 6
            onActivated: tabItem.tab.info()
        }
        GameLabel {
            text: tabItem.tab.googleAnalyticsLabel
            Layout.preferredWidth: tabItem.labelWidth
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontSize - 3
        }
        GameSwitch {
            id: toggleGoogleAnalytics
            checked: tabItem.tab.googleAnalytics
            onToggled: tabItem.tab.googleAnalytics = checked
            Layout.preferredHeight: tabItem.rowHeight
            Accessible.role: Accessible.CheckBox
            Accessible.name: tabItem.tab.googleAnalyticsLabel
        }

        // Row 5
        GameButton {
            id: btnExit
            text: tabItem.tab.exitLabel
            Layout.preferredWidth: tabItem.buttonWidth
            Layout.preferredHeight: tabItem.rowHeight
            font.pixelSize: tabItem.toolFontSize
            leftPadding: 6
            rightPadding: 6
            onActivated: tabItem.tab.exit()
        }
    }
}
