// The pictures outside the atlas: the application icon and the loading picture.
#pragma once

#include <QImage>

namespace atlasgen {

inline constexpr int APP_ICON_SIZE = 256;
inline constexpr int SPLASH_SIZE = 128;

QImage paintAppIcon();
QImage paintSplash();

} // namespace atlasgen
