// The human deals: where to cut the deck, then "Deal".
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts

PopupLayout {
    id: dialog
    GameSlider {
        id: sliderCoupeer
        objectName: "sliderCoupeer"
        ground: "transparent"
        from: dialog.popup.sliderMinimum
        to: dialog.popup.sliderMaximum
        // Any value by the pointer; a key moves it by a fifth, one card more or less.
        stepSize: 0.2
        snapMode: Slider.NoSnap
        value: dialog.popup.sliderCoupeer
        onMoved: dialog.popup.sliderCoupeer = value
        Layout.preferredWidth: Math.min(dialog.popup.width - 90, 360)
        Layout.alignment: Qt.AlignHCenter
        Accessible.role: Accessible.Slider
        Accessible.name: dialog.popup.sliderAccessibleName
    }
    GameButton {
        objectName: "btnDeal"
        text: dialog.popup.dealLabel
        font.pixelSize: Theme.titleFontSize
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 160
        primary: true
        onActivated: dialog.popup.deal()
    }
}
