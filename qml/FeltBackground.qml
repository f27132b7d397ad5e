// The green baize behind the start screens.
import QtQuick

Rectangle {
    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.felt }
        GradientStop { position: 1.0; color: Theme.feltDark }
    }
}
