// Starts the game window.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            visible: true; width: 720; height: 900; color: "#2e6b3a"; title: "Tarvel"
            Text { anchors.centerIn: parent; text: "Tarvel wordt gestart..."; color: "white"; font.pixelSize: 28 }
        })");
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
