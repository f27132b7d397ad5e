// Paints, packs and encodes every asset; nothing here depends on the clock or the machine's state.
#include "AssetFiles.h"

#include "AppIcons.h"
#include "AtlasContents.h"
#include "AtlasPacker.h"
#include "scene/AtlasSizes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>

namespace atlasgen {

namespace {

// Every picture is converted to 32-bit ARGB first, so the encoder gets one pixel format whatever
// the painters used.
QByteArray encodePng(const QImage& image)
{
    QByteArray bytes;
    // The buffer writes straight into bytes without owning it, so bytes is declared first and
    // outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(image.convertToFormat(QImage::Format_ARGB32));
    return bytes;
}

} // namespace

// On failure error is written through unchecked, so callers must pass a valid pointer; on success
// it is left alone.
std::optional<std::vector<AssetFile>> makeAssetFiles(QString* error)
{
    // Packing comes first because it is the step that can refuse; the other pictures are then not
    // painted for nothing.
    const std::optional<Atlas> atlas = packAtlas(paintAllPictures(scene::ATLAS_PIXEL_RATIO));
    if (!atlas) {
        *error = QStringLiteral("the pictures do not fit in a %1 x %1 atlas").arg(MAX_ATLAS_SIDE);
        return std::nullopt;
    }
    return std::vector<AssetFile>{
        {ATLAS_IMAGE_FILE, encodePng(atlas->image)},
        {ATLAS_DESCRIPTION_FILE, atlasDescription(*atlas, scene::ATLAS_PIXEL_RATIO)},
        {APP_ICON_FILE, encodePng(paintAppIcon())},
        {SPLASH_FILE, encodePng(paintSplash())},
        {ACES_FAN_FILE, encodePng(paintAcesFan())},
    };
}

// Stops at the first file that fails; the ones written before it stay on disk.
bool writeAssetFiles(const std::vector<AssetFile>& files, const QString& directory, QString* error)
{
    // mkpath also succeeds when the directory already exists, so running again into the same place
    // works.
    if (!QDir().mkpath(directory)) {
        *error = QStringLiteral("cannot create %1").arg(directory);
        return false;
    }
    for (const AssetFile& asset : files) {
        QFile file(QDir(directory).filePath(asset.fileName));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(asset.bytes) != asset.bytes.size()) {
            *error = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
            return false;
        }
    }
    return true;
}

} // namespace atlasgen
