// tarvel-atlasgen: draws all of the game's artwork into <outdir> at build time.
// With --check it also reads the result back and verifies it, for the test suite.
#include "AssetFiles.h"
#include "AtlasCheck.h"
#include "Lettering.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

#include <optional>

namespace {

// Prints the reason itself and returns an empty optional on failure, so callers just return 1.
// With --check it runs twice per process.
std::optional<std::vector<atlasgen::AssetFile>> makeOrReport(QTextStream& err)
{
    QString error;
    auto files = atlasgen::makeAssetFiles(&error);
    if (!files)
        err << "tarvel-atlasgen: " << error << Qt::endl;
    return files;
}

} // namespace

int main(int argc, char* argv[])
{
    // Drawing needs fonts but no screen, so the build never depends on a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is picked while this object is constructed, so QT_QPA_PLATFORM must be
    // set before it. A value already in the environment wins over offscreen.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws the Tarvel card atlas, icon and loading picture."));
    parser.addHelpOption();
    const QCommandLineOption checkOption(
        QStringLiteral("check"), QStringLiteral("Verify the written files and that a second run matches."));
    parser.addOption(checkOption);
    parser.addPositionalArgument(QStringLiteral("outdir"),
                                 QStringLiteral("Folder to write the assets into."));
    // Prints and exits by itself on --help or an unknown option, so nothing below runs in those
    // cases.
    parser.process(app);
    QTextStream err(stderr);
    // Exactly one folder is required: none or two both print the help and return 2, while failures
    // in the work itself return 1.
    if (parser.positionalArguments().size() != 1) {
        err << parser.helpText();
        return 2;
    }
    const QString outdir = parser.positionalArguments().constFirst();
    // A missing font only warns; drawing goes on and the exit code is unaffected.
    if (!atlasgen::letteringFamilyAvailable())
        err << "tarvel-atlasgen: warning: font " << atlasgen::letteringFamily()
            << " not found, card indices use a substitute" << Qt::endl;

    const auto files = makeOrReport(err);
    QString error;
    if (!files)
        return 1;
    if (!atlasgen::writeAssetFiles(*files, outdir, &error)) {
        err << "tarvel-atlasgen: " << error << Qt::endl;
        return 1;
    }
    if (!parser.isSet(checkOption))
        return 0;
    // Draws everything afresh instead of reusing files, so the check has a second run to hold
    // against the folder.
    const auto again = makeOrReport(err);
    if (!again)
        return 1;
    const QStringList problems = atlasgen::checkAssets(outdir, *again);
    for (const QString& problem : problems)
        err << "atlas check: " << problem << Qt::endl;
    return problems.isEmpty() ? 0 : 1;
}
