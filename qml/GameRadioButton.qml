// A radio button of the game: Material's, its halo a plain circle that the software renderer
// places where the pointer sees it.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

RadioButton {
    id: radio
    indicator: RadioIndicator {
        x: radio.text ? (radio.mirrored ? radio.width - width - radio.rightPadding : radio.leftPadding)
                      : radio.leftPadding + (radio.availableWidth - width) / 2
        y: radio.topPadding + (radio.availableHeight - height) / 2
        control: radio

        KnobHalo {
            z: -1
            anchors.centerIn: parent
            span: 28
            active: radio.down || radio.visualFocus || radio.hovered
            color: radio.checked ? radio.Material.highlightedRippleColor : radio.Material.rippleColor
        }
    }
}
