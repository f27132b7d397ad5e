// Before the first table: may usage be counted with Google Analytics.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts

Item {
    id: screenItem
    required property QtObject screen

    FeltBackground { anchors.fill: parent }

    ScreenTitle {
        id: header
        width: parent.width
        title: screenItem.screen.title
    }

    ColumnLayout {
        enabled: screenItem.screen.active
        anchors.top: header.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: screenItem.screen.labelWidth
        spacing: 25

        GameLabel {
            text: screenItem.screen.vraag
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.titleFontSize
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 25
            Layout.alignment: Qt.AlignHCenter
            GameButton {
                id: btnJa
                text: screenItem.screen.jaLabel
                focus: true
                Layout.preferredWidth: 120
                primary: true
                onActivated: screenItem.screen.ja()
            }
            GameButton {
                id: btnNee
                text: screenItem.screen.neeLabel
                Layout.preferredWidth: 120
                onActivated: screenItem.screen.nee()
            }
        }
        GameLabel {
            text: screenItem.screen.info
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkDim
            Layout.fillWidth: true
        }
    }
}
