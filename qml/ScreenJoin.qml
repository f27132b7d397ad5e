// The first screen: the name, the difficulty and, where the display allows it, the zoom.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts

Item {
    id: screenItem
    required property QtObject screen
    // Device pixels per unit here: the aces are scaled to the size they show.
    property real pixelScale: 1
    // Off for the window's first frame: the aces are its only picture, and drawing a picture
    // first needs the graphics driver to build its drawing code, which a first start would
    // wait for. They fade in a moment later, in the space kept for them.
    property bool picturesShown: true
    readonly property int fieldWidth: Math.min(320, screen.width - 20)

    FeltBackground { anchors.fill: parent }

    ScreenTitle {
        id: header
        width: parent.width
        title: screenItem.screen.title
    }

    ColumnLayout {
        id: column
        enabled: screenItem.screen.active
        anchors.top: header.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 5

        // Four aces fanned out, as a hand is held: one picture drawn with the artwork, so this
        // screen does not wait for the card atlas.
        Image {
            readonly property size shownSize: Qt.size(240, 150)
            source: screenItem.picturesShown ? "image://picture/aces" : ""
            opacity: status === Image.Ready ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Theme.fadeMs } }
            // Scaled once, on loading, to the pixels it covers: crisp without mipmaps.
            sourceSize: Qt.size(Math.ceil(shownSize.width * screenItem.pixelScale),
                                Math.ceil(shownSize.height * screenItem.pixelScale))
            smooth: true
            Layout.preferredWidth: shownSize.width
            Layout.preferredHeight: shownSize.height
            Layout.alignment: Qt.AlignHCenter
            Accessible.ignored: true
        }
        GameLabel {
            text: screenItem.screen.lblPlayerName
            Layout.alignment: Qt.AlignHCenter
        }
        GameTextField {
            id: inputPlayerName
            text: screenItem.screen.playerName
            maximumLength: screenItem.screen.playerNameMaxLength
            horizontalAlignment: TextInput.AlignHCenter
            Layout.preferredWidth: screenItem.fieldWidth
            Layout.alignment: Qt.AlignHCenter
            focus: true
            onTextEdited: screenItem.screen.playerName = text
            onAccepted: screenItem.screen.go()
            Accessible.role: Accessible.EditableText
            Accessible.name: screenItem.screen.lblPlayerName
        }
        GameLabel {
            text: screenItem.screen.lblDificulty
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
        }
        GameComboBox {
            id: pLiDificulty
            model: screenItem.screen.difficultyLabels
            currentIndex: screenItem.screen.difficultyIndex
            Layout.preferredWidth: screenItem.fieldWidth
            Layout.alignment: Qt.AlignHCenter
            onActivated: (index) => screenItem.screen.difficultyIndex = index
            Accessible.name: screenItem.screen.lblDificulty
        }
        GameLabel {
            visible: screenItem.screen.zoomOffered
            text: screenItem.screen.lblZoom
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
        }
        RowLayout {
            visible: screenItem.screen.zoomOffered
            spacing: 5
            Layout.alignment: Qt.AlignHCenter
            GameSlider {
                id: sliderZoom
                from: screenItem.screen.zoomMinimum
                to: screenItem.screen.zoomMaximum
                value: screenItem.screen.zoomValue
                // Any value by the pointer; the keys move it by a twentieth.
                stepSize: 0.05
                snapMode: Slider.NoSnap
                onMoved: screenItem.screen.zoomValue = value
                Layout.preferredWidth: Math.max(120, screenItem.fieldWidth - btnResize.implicitWidth - 5)
                Accessible.role: Accessible.Slider
                Accessible.name: screenItem.screen.lblZoom
            }
            GameButton {
                id: btnResize
                text: screenItem.screen.herschaalLabel
                onActivated: screenItem.screen.herschaal()
            }
        }
        RowLayout {
            visible: screenItem.screen.zoomOffered
            spacing: 10
            Layout.alignment: Qt.AlignHCenter
            GameLabel {
                text: screenItem.screen.lblZoomGetal
                font.bold: true
                color: Theme.gold
                Accessible.role: Accessible.Indicator
            }
            GameButton {
                text: screenItem.screen.automatischLabel
                onActivated: screenItem.screen.automatischHerschalen()
            }
        }
        GameButton {
            id: btnGo
            text: screenItem.screen.startLabel
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            primary: true
            Layout.preferredWidth: screenItem.fieldWidth
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 20
            onActivated: screenItem.screen.go()
        }
    }
}
