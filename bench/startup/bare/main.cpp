// The floor the game's start-up is measured against: a bare Qt Quick application window with a
// text and a button.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/bare/Bare.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
