// A slider of the game: Material's, its track mixed opaque with the ground it lies on where
// that ground is one colour (a see-through track would make the first screen's frame build a
// blended pipeline for it alone), and its knob's halo a plain circle.
import QtQuick
import QtQuick.Controls.Material

Slider {
    id: slider
    // What shows through Material's see-through track; transparent where the ground varies,
    // and the track is see-through as the style draws it.
    property color ground: Theme.felt
    readonly property color fill: enabled ? Material.accentColor : Material.sliderDisabledColor
    readonly property color trackFill: enabled ? Qt.rgba(fill.r, fill.g, fill.b, 0.33) : fill

    background: Rectangle {
        x: slider.leftPadding
        y: slider.topPadding + (slider.availableHeight - height) / 2
        implicitWidth: 200
        implicitHeight: 48
        width: slider.availableWidth
        height: 4
        color: slider.ground.a > 0 ? Qt.tint(slider.ground, slider.trackFill) : slider.trackFill

        Rectangle {
            width: slider.position * parent.width
            height: parent.height
            color: slider.ground.a > 0 ? Qt.tint(slider.ground, slider.fill) : slider.fill
        }
    }

    handle: Item {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + (slider.availableHeight - height) / 2
        implicitWidth: 13
        implicitHeight: 13

        KnobHalo {
            anchors.centerIn: parent
            active: slider.pressed || slider.visualFocus || (slider.enabled && slider.hovered)
            color: slider.Material.highlightedRippleColor
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            antialiasing: Theme.smoothEdges
            scale: slider.pressed ? 1.5 : 1
            color: slider.fill
            Behavior on scale { NumberAnimation { duration: 250 } }
        }
    }
}
