// Starts the game window.
#include "TarvelSinglePlayerMain.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin has to be imported explicitly to be available.
Q_IMPORT_QML_PLUGIN(TarvelPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tarvel"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tarvel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("be.kwadrol.tarvel"));
    // Declared after app, so it is destroyed first, while the application object still exists.
    tarvel::TarvelSinglePlayerMain game;
    if (!game.start())
        return 1;
    return app.exec();
}
