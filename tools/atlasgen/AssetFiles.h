// The generator's output: the atlas image and its description, the application icon, the
// loading picture and the join screen's aces, encoded in memory so they can be written or
// compared byte for byte.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace atlasgen {

inline const QString ATLAS_IMAGE_FILE = QStringLiteral("atlas.png");
inline const QString ATLAS_DESCRIPTION_FILE = QStringLiteral("atlas.json");
inline const QString APP_ICON_FILE = QStringLiteral("tarvel.png");
inline const QString SPLASH_FILE = QStringLiteral("splash.png");
inline const QString ACES_FAN_FILE = QStringLiteral("aces.png");

struct AssetFile {
    QString fileName;
    QByteArray bytes;
};

// Nothing (and a reason in *error) when the pictures do not fit in one atlas.
std::optional<std::vector<AssetFile>> makeAssetFiles(QString* error);
bool writeAssetFiles(const std::vector<AssetFile>& files, const QString& directory, QString* error);

} // namespace atlasgen
