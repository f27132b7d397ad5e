/*
 * Derives the zoom limits from the full-screen size. The minimum scale has to be set first,
 * because both the largest zoom and the slider's range read it.
 */
#include "base/Utils.h"
#include "base/ViewConstants.h"

#include <cmath>

namespace tarvel {

namespace {
constexpr double SMALL_SCREEN_MIN_ZOOM = 0.5;
}

void Utils::calculateViewConstantsMinZoomScale(ViewConstants& vc)
{
    vc.MIN_ZOOM_SCALE = 1;
    if (vc.fullScreenWidth <= ViewConstants::MIN_WIDTH_For_ZOOM)
        vc.MIN_ZOOM_SCALE = SMALL_SCREEN_MIN_ZOOM;
    if (vc.fullScreenHeight <= ViewConstants::MIN_HEIGHT_For_ZOOM)
        vc.MIN_ZOOM_SCALE = SMALL_SCREEN_MIN_ZOOM;
}

double Utils::calculateZoom(const ViewConstants& vc, double logicalWidth, double logicalHeight)
{
    // The tighter direction decides: 1100 by 1320 over 550 by 880 gives min(2, 1.5) = 1.5.
    double z = std::min(vc.fullScreenWidth / logicalWidth, vc.fullScreenHeight / logicalHeight);
    // Written as a negation so that a NaN also falls back to the minimum.
    if (!(z >= vc.MIN_ZOOM_SCALE))
        z = vc.MIN_ZOOM_SCALE;
    // Overrides a minimum of 0.5 as well, so a small screen's slider runs from 0.5 to 1.
    if (z < 1)
        z = 1;
    return round2comma(z);
}

double Utils::round2comma(double value)
{
    return std::floor(value * 100 + 0.5) / 100;
}

ZoomSliderValues Utils::setResizeSliderValues(const ViewConstants& vc, double storedScale)
{
    ZoomSliderValues values;
    values.minimum = vc.MIN_ZOOM_SCALE;
    values.maximum = calculateZoom(vc, ViewConstants::MIN_WIDTH_For_ZOOM, ViewConstants::MIN_HEIGHT_For_ZOOM);
    // A NaN would pass through the clamp unchanged, so it is replaced first.
    double v = std::isnan(storedScale) ? values.minimum : storedScale;
    values.value = std::clamp(v, values.minimum, std::max(values.minimum, values.maximum));
    values.offered = values.minimum != values.maximum;
    return values;
}

} // namespace tarvel
