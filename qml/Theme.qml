// The one look of the game: a dark green card table trimmed with gold.
pragma Singleton
import QtQuick

QtObject {
    readonly property color feltDark: "#143d24"
    readonly property color felt: "#1f5a35"
    readonly property color feltLight: "#2f7a4a"
    readonly property color gold: "#e0b44c"
    readonly property color goldDark: "#a8802a"
    readonly property color ink: "#f4ecd6"
    readonly property color inkDim: "#c9c0a6"
    readonly property color panel: "#d9102a1a"
    readonly property real withdrawnOpacity: 0.3
    readonly property int fontSize: 18
    readonly property int titleFontSize: 22
    readonly property int fadeMs: 250
    // Rounded edges are smoothed from the window's second frame on: a first start's first
    // frame would wait for the graphics driver to build the drawing code of smoothed edges.
    property bool smoothEdges: false
}
