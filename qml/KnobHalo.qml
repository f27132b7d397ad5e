// The soft circle Material shows around a control's knob while it is pointed at, focused or
// pressed, drawn as a plain circle: the style's own is placed at the window's corner by the
// software renderer.
import QtQuick

Rectangle {
    property bool active: false
    // As wide as the style's own: the diagonal of the square it fills.
    property real span: 22
    width: Math.round(span * Math.SQRT2)
    height: width
    radius: width / 2
    opacity: active ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 120 } }
}
