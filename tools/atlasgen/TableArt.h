// The pictures of the room: the card table, the carpet tile and the green turn marker.
#pragma once

#include <QImage>

namespace atlasgen {

QImage paintTable(double pixelRatio);
// A tile that repeats without a seam: everything on it has a period that divides its size.
QImage paintCarpetTile(double pixelRatio);
QImage paintSelectievierkant(double pixelRatio);

} // namespace atlasgen
