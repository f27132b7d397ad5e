// A switch of the game: Material's, its knob flat and its halo a plain circle. The style's
// shadow is a shader that the software renderer does not draw, taking the knob with it.
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

Switch {
    id: toggle
    indicator: SwitchIndicator {
        x: toggle.leftPadding + (toggle.availableWidth - width) / 2
        y: toggle.topPadding + (toggle.availableHeight - height) / 2
        control: toggle
        Material.elevation: 0

        KnobHalo {
            x: parent.handle.x + (parent.handle.width - width) / 2
            y: parent.handle.y + (parent.handle.height - height) / 2
            span: 28
            active: toggle.enabled && (toggle.down || toggle.visualFocus || toggle.hovered)
            color: toggle.checked ? toggle.Material.highlightedRippleColor : toggle.Material.rippleColor
        }
    }
}
