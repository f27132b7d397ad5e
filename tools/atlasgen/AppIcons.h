// The pictures outside the atlas: the application icon, the loading picture and the join
// screen's four aces.
#pragma once

#include "scene/AtlasSizes.h"

#include <QImage>
#include <QSizeF>

namespace atlasgen {

inline constexpr int APP_ICON_SIZE = 256;
inline constexpr int SPLASH_SIZE = 128;
// In logical units, drawn at the atlas's pixel ratio: the join screen shows it at this size,
// wide enough for the outer cards as they lean out.
inline const QSizeF ACES_FAN_SIZE(240, 150);
inline constexpr double ACES_FAN_PIXEL_RATIO = scene::ATLAS_PIXEL_RATIO;

QImage paintAppIcon();
QImage paintSplash();
// The four aces fanned out as a hand is held, ready to show without the atlas, so the first
// screen need not wait for the whole atlas to be decoded.
QImage paintAcesFan();

} // namespace atlasgen
