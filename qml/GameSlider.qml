// A slider of the game: Material's, its track mixed opaque with the ground it lies on. A
// see-through track would make the first screen's frame build a blended pipeline for it alone.
import QtQuick
import QtQuick.Controls.Material

Slider {
    id: slider
    // What shows through Material's see-through track.
    property color ground: Theme.felt
    readonly property color fill: enabled ? Material.accentColor : Material.sliderDisabledColor

    background: Rectangle {
        x: slider.leftPadding
        y: slider.topPadding + (slider.availableHeight - height) / 2
        implicitWidth: 200
        implicitHeight: 48
        width: slider.availableWidth
        height: 4
        color: slider.enabled ? Qt.tint(slider.ground, Qt.rgba(slider.fill.r, slider.fill.g, slider.fill.b, 0.33))
                              : Qt.tint(slider.ground, slider.fill)

        Rectangle {
            width: slider.position * parent.width
            height: parent.height
            color: Qt.tint(slider.ground, slider.fill)
        }
    }
}
