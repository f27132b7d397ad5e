// A text of the game in its own lettering.
import QtQuick
import QtQuick.Controls.Material

Label {
    font.pixelSize: Theme.fontSize
    color: Theme.ink
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
