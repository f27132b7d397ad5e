// Reads the atlas back from disk and checks names, sizes, overlaps, blank pictures, the
// carpet's seams and that two runs give the same bytes.
#include "AtlasCheck.h"

#include "AppIcons.h"
#include "AtlasContents.h"
#include "AtlasPacker.h"
#include "scene/AtlasSizes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <map>

namespace atlasgen {

namespace {

// A seam is a jump across the tile's edge well above the usual step between neighbouring pixels.
constexpr double SEAM_TOLERANCE = 2.0;
// Side in pixels of the blocks averaged into one: a tile 1000 pixels wide is compared as 250
// columns.
constexpr int SEAM_BLOCK = 4;

// A missing or non-numeric field reads as 0, so a frame without its width or height shows up later
// as a wrong size.
QRect frameRect(const QJsonObject& frame)
{
    return {frame.value(QStringLiteral("x")).toInt(), frame.value(QStringLiteral("y")).toInt(),
            frame.value(QStringLiteral("w")).toInt(), frame.value(QStringLiteral("h")).toInt()};
}

// The rectangle must lie inside the atlas. QRect's right and bottom are the last pixels themselves
// (x 10 and width 5 give right 14), hence the <= in both loops.
bool hasInk(const QImage& atlas, const QRect& rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qAlpha(atlas.pixel(x, y)) > 0)
                return true;
    return false;
}

// Sum of the differences per colour channel, from 0 to 765, with alpha left out: (10, 20, 30)
// against (13, 18, 30) gives 3 + 2 + 0 = 5.
double pixelDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Mean step between neighbouring columns (or rows) of the tile, averaged over blocks so the
// fine grain does not hide a jump in the pattern: across the wrap it must be like inside.
bool wrapsSeamlessly(const QImage& tile, bool acrossColumns)
{
    const QImage coarse =
        tile.scaled(tile.size() / SEAM_BLOCK, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Length counts the lines walked across in the tested direction, span the pixels in each line.
    // A line is a column when acrossColumns is set, otherwise a row.
    const int length = acrossColumns ? coarse.width() : coarse.height();
    const int span = acrossColumns ? coarse.height() : coarse.width();
    auto at = [&](int line, int i) { return acrossColumns ? coarse.pixel(line, i) : coarse.pixel(i, line); };
    auto step = [&](int a, int b) {
        double sum = 0;
        for (int i = 0; i < span; ++i)
            sum += pixelDistance(at(a, i), at(b, i));
        return sum / span;
    };
    // There are length - 1 neighbouring pairs inside the tile; the pair of last and first line is
    // kept out, since that is the one under test.
    double interior = 0;
    for (int line = 1; line < length; ++line)
        interior += step(line - 1, line);
    interior /= (length - 1);
    // With a mean inner step of 6, a wrap step of 12 still passes and 13 is a seam. A tile of one
    // flat colour passes as 0 <= 0.
    return step(length - 1, 0) <= SEAM_TOLERANCE * interior;
}

void checkFrames(const QJsonObject& frames, const QImage& atlas, QStringList& problems)
{
    // Holds only required pictures that have a frame, so a missing one is reported once and takes
    // no part in the overlap test.
    std::map<QString, QRect> placed;
    for (const QString& name : requiredPictureNames()) {
        if (!frames.contains(name)) {
            problems << QStringLiteral("picture %1 is missing").arg(name);
            continue;
        }
        const QRect rect = frameRect(frames.value(name).toObject());
        // Dereferenced without a test: every required name must be one that scene::pictureSize
        // knows.
        const auto logical = scene::pictureSize(name);
        const QSize expected(qRound(logical->width * scene::ATLAS_PIXEL_RATIO),
                             qRound(logical->height * scene::ATLAS_PIXEL_RATIO));
        if (rect.size() != expected)
            problems << QStringLiteral("%1 is %2 x %3 pixels, expected %4 x %5")
                            .arg(name)
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(expected.width())
                            .arg(expected.height());
        // The order matters: hasInk reads pixels, so it runs only once the rectangle is known to
        // lie inside the image.
        if (!atlas.rect().contains(rect))
            problems << QStringLiteral("%1 reaches outside the atlas").arg(name);
        else if (!hasInk(atlas, rect))
            problems << QStringLiteral("%1 is blank").arg(name);
        // Stored even when its size or place was wrong, so that overlaps are reported in the same
        // run.
        placed[name] = rect;
    }
    // The opposite direction: a frame in the description that the game has no size for.
    for (const QString& name : frames.keys())
        if (!scene::pictureSize(name))
            problems << QStringLiteral("%1 is not a picture the game knows").arg(name);
    // Each pair is looked at once. Growing one of the two by the gutter demands that much room
    // between them: with a gutter of 2, a picture at x 0 of width 10 reaches to 11, so a neighbour
    // on the same rows may start at 12 but not at 11.
    for (auto a = placed.begin(); a != placed.end(); ++a)
        for (auto b = std::next(a); b != placed.end(); ++b)
            if (a->second.adjusted(-ATLAS_GUTTER, -ATLAS_GUTTER, ATLAS_GUTTER, ATLAS_GUTTER)
                    .intersects(b->second))
                problems << QStringLiteral("%1 and %2 overlap or touch").arg(a->first, b->first);
    const auto carpet = placed.find(QStringLiteral("redCarpet500x500"));
    // Copying beyond the atlas would fill in transparent pixels and report a false seam; a carpet
    // lying outside has been reported above already.
    if (carpet != placed.end() && atlas.rect().contains(carpet->second)) {
        const QImage tile = atlas.copy(carpet->second);
        if (!wrapsSeamlessly(tile, true) || !wrapsSeamlessly(tile, false))
            problems << QStringLiteral("the carpet tile shows a seam where it repeats");
    }
}

void checkAtlas(const QDir& dir, QStringList& problems)
{
    QFile description(dir.filePath(ATLAS_DESCRIPTION_FILE));
    if (!description.open(QIODevice::ReadOnly)) {
        problems << QStringLiteral("cannot read %1").arg(description.fileName());
        return;
    }
    // Text that is not valid JSON gives an empty object, which then shows up as a wrong ratio and
    // missing pictures.
    const QJsonObject root = QJsonDocument::fromJson(description.readAll()).object();
    const QImage atlas(dir.filePath(ATLAS_IMAGE_FILE));
    if (atlas.isNull()) {
        problems << QStringLiteral("cannot read %1").arg(dir.filePath(ATLAS_IMAGE_FILE));
        return;
    }
    if (root.value(QStringLiteral("pixelRatio")).toDouble() != scene::ATLAS_PIXEL_RATIO)
        problems << QStringLiteral("pixelRatio is not %1").arg(scene::ATLAS_PIXEL_RATIO);
    if (root.value(QStringLiteral("width")).toInt() != atlas.width() ||
        root.value(QStringLiteral("height")).toInt() != atlas.height())
        problems << QStringLiteral("the described size is not that of the image");
    if (atlas.width() > MAX_ATLAS_SIDE || atlas.height() > MAX_ATLAS_SIDE)
        problems << QStringLiteral("the atlas is larger than %1 on a side").arg(MAX_ATLAS_SIDE);
    checkFrames(root.value(QStringLiteral("frames")).toObject(), atlas, problems);
}

void checkImageSize(const QDir& dir, const QString& fileName, QSize size, QStringList& problems)
{
    // A file that cannot be read gives a null image of size 0 x 0, so it is reported as a wrong
    // size too.
    const QImage image(dir.filePath(fileName));
    if (image.size() != size)
        problems << QStringLiteral("%1 is not %2 x %3").arg(fileName).arg(size.width()).arg(size.height());
}

} // namespace

// Problems are gathered rather than stopping at the first, and an empty list means that all checks
// passed. The regenerated files must come from a run separate from the one that wrote the
// directory, or the comparison says nothing about repeatability.
QStringList checkAssets(const QString& directory, const std::vector<AssetFile>& regenerated)
{
    QStringList problems;
    const QDir dir(directory);
    checkAtlas(dir, problems);
    checkImageSize(dir, APP_ICON_FILE, QSize(APP_ICON_SIZE, APP_ICON_SIZE), problems);
    checkImageSize(dir, SPLASH_FILE, QSize(SPLASH_SIZE, SPLASH_SIZE), problems);
    // The fan's size is in logical units, so it is scaled to pixels and rounded: 240 x 150 at a
    // ratio of 2 would be 480 x 300.
    checkImageSize(dir, ACES_FAN_FILE, (ACES_FAN_SIZE * ACES_FAN_PIXEL_RATIO).toSize(), problems);
    for (const AssetFile& asset : regenerated) {
        QFile file(dir.filePath(asset.fileName));
        // An unreadable file counts as different.
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != asset.bytes)
            problems << QStringLiteral("%1 differs between two runs").arg(asset.fileName);
    }
    return problems;
}

} // namespace atlasgen
