// The bidding popup: every answer as a button, the ones the bid no longer allows dimmed, the
// trick count and the suit for solo and abondance, and the human's own hand below.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts

PopupLayout {
    id: dialog
    panelVisible: false
    readonly property int buttonWidth: Math.min(200, (dialog.popup.width - 75) / 2)

    RowLayout {
        spacing: 25
        Layout.alignment: Qt.AlignHCenter
        GameButton {
            visible: dialog.popup.troelRow
            objectName: "btnTroel"
            text: dialog.popup.troelLabel
            primary: true
            withdrawn: !dialog.popup.troelOffered
            Layout.preferredWidth: dialog.buttonWidth * 1.4
            onActivated: dialog.popup.troel()
        }
        GameButton {
            visible: !dialog.popup.troelRow
            objectName: "btnJa"
            text: dialog.popup.jaLabel
            withdrawn: !dialog.popup.jaOffered
            Layout.preferredWidth: dialog.buttonWidth
            primary: true
            onActivated: dialog.popup.ja()
        }
        GameButton {
            visible: !dialog.popup.troelRow
            objectName: "btnNee"
            text: dialog.popup.neeLabel
            withdrawn: !dialog.popup.neeOffered
            Layout.preferredWidth: dialog.buttonWidth
            onActivated: dialog.popup.nee()
        }
    }

    RowLayout {
        spacing: 25
        Layout.alignment: Qt.AlignHCenter
        GameButton {
            objectName: "btnMiserie"
            text: dialog.popup.miserieLabel
            withdrawn: !dialog.popup.miserieOffered
            Layout.preferredWidth: dialog.buttonWidth
            onActivated: dialog.popup.miserie()
        }
        ColumnLayout {
            spacing: 5
            GameButton {
                objectName: "btnOpenMiserie"
                text: dialog.popup.openMiserieLabel
                withdrawn: !dialog.popup.openMiserieOffered
                Layout.preferredWidth: dialog.buttonWidth
                onActivated: dialog.popup.openMiserie()
            }
            GameButton {
                objectName: "btnSoloSlim"
                text: dialog.popup.soloSlimLabel
                withdrawn: !dialog.popup.soloSlimOffered
                Layout.preferredWidth: dialog.buttonWidth
                onActivated: dialog.popup.soloSlim()
            }
        }
    }

    RowLayout {
        spacing: 0
        Layout.fillWidth: true
        ColumnLayout {
            spacing: 5
            Layout.preferredWidth: dialog.popup.columnWidth - 25
            GameButton {
                objectName: "btnSolo"
                text: dialog.popup.soloLabel
                withdrawn: !dialog.popup.soloOffered
                Layout.preferredWidth: dialog.buttonWidth
                Layout.alignment: Qt.AlignHCenter
                onActivated: dialog.popup.solo()
            }
            GameButton {
                objectName: "btnAbondance"
                text: dialog.popup.abondanceLabel
                withdrawn: !dialog.popup.abondanceOffered
                Layout.preferredWidth: dialog.buttonWidth
                Layout.alignment: Qt.AlignHCenter
                onActivated: dialog.popup.abondance()
            }
            GameComboBox {
                id: cboAantal
                objectName: "cboAantal"
                model: dialog.popup.aantalItems
                currentIndex: dialog.popup.aantalIndex
                enabled: dialog.popup.aantalOffered
                opacity: dialog.popup.aantalOpacity
                Layout.preferredWidth: dialog.buttonWidth * 0.7
                Layout.alignment: Qt.AlignHCenter
                onActivated: (index) => dialog.popup.aantalIndex = index
                Accessible.name: dialog.popup.aantalAccessibleName
            }
        }
        ColumnLayout {
            spacing: 0
            Layout.preferredWidth: dialog.popup.columnWidth - 25
            ButtonGroup { id: soortGroup }
            Repeater {
                model: dialog.popup.soortLabels
                GameRadioButton {
                    id: radio
                    required property int index
                    required property string modelData
                    ButtonGroup.group: soortGroup
                    text: modelData
                    checked: dialog.popup.gekozenSoort === index + 1
                    enabled: dialog.popup.soortOffered
                    opacity: dialog.popup.soortOpacity
                    font.pixelSize: Theme.fontSize
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 170
                    onToggled: if (checked) dialog.popup.gekozenSoort = index + 1
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: modelData
                    contentItem: Row {
                        leftPadding: radio.indicator.width + radio.spacing
                        spacing: 8
                        Label {
                            text: radio.text
                            font: radio.font
                            color: Theme.ink
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Image {
                            source: "image://atlas/" + dialog.popup.soortImages[radio.index]
                            width: 24
                            height: 24
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }
    }

    CardRow {
        popup: dialog.popup
        stage: dialog.stage
    }
}
