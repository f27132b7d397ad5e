// The floor the game's start-up is measured against: a bare Qt Quick window with one button.
#include <QGuiApplication>
#include <QQuickView>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setTitle(QStringLiteral("Bare"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/bare/Bare.qml")));
    view.setGeometry(view.screen()->geometry());
    view.showFullScreen();
    return app.exec();
}
