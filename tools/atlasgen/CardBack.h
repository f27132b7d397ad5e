// The back shared by every card ("achterkant").
#pragma once

#include <QImage>

namespace atlasgen {

QImage paintCardBack(double pixelRatio);

} // namespace atlasgen
