// Packs the pictures into one image on shelves and describes where each one landed.
#pragma once

#include "AtlasContents.h"

#include <QByteArray>
#include <QImage>
#include <QRect>

#include <optional>
#include <vector>

namespace atlasgen {

// Around every picture; its edge pixels are repeated into it, so a texture sampled with linear
// filtering never blends a picture with its neighbour (or with nothing, at a tile's edge).
inline constexpr int ATLAS_GUTTER = 2;
inline constexpr int MAX_ATLAS_SIDE = 4096;

struct Frame {
    QString name;
    QRect rect; // in atlas pixels, without the gutter
};

struct Atlas {
    QImage image;
    std::vector<Frame> frames; // in the order the pictures were given
};

// Nothing when the pictures do not fit in MAX_ATLAS_SIDE on a side.
std::optional<Atlas> packAtlas(const std::vector<Picture>& pictures);

// The JSON description: pixel ratio, atlas size and one rectangle per name.
QByteArray atlasDescription(const Atlas& atlas, double pixelRatio);

} // namespace atlasgen
