/*
 * Turns a window size and a zoom into a whole-number stage, then scales it evenly and centres it
 * in the given rectangle.
 */
#include "StageGeometry.h"

#include <algorithm>
#include <cmath>

namespace tarvel {

StageGeometry computeStageGeometry(QSizeF windowDevice, double zoomFactor, QSizeF fitInto)
{
    StageGeometry g;
    const double zoom = zoomFactor > 0 ? zoomFactor : 1;
    // Integer parts, not rounding: 666.67 is 666.
    g.width = std::max(1, static_cast<int>(std::trunc(windowDevice.width() / zoom)));
    g.height = std::max(1, static_cast<int>(std::trunc(windowDevice.height() / zoom)));
    const double fitW = std::max(1.0, fitInto.width());
    const double fitH = std::max(1.0, fitInto.height());
    // A 1001 by 600 window at zoom 2 gives a 500 by 300 stage; of 2.002 and 2 the smaller fits.
    g.factor = std::min(fitW / g.width, fitH / g.height);
    const double w = g.width * g.factor;
    const double h = g.height * g.factor;
    g.viewport = QRectF((fitW - w) / 2, (fitH - h) / 2, w, h);
    return g;
}

} // namespace tarvel
