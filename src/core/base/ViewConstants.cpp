/*
 * Rounds the zoom before storing it, so 1.256 becomes 1.26, and marks it as set.
 */
#include "base/ViewConstants.h"
#include "base/Utils.h"

namespace tarvel {

void ViewConstants::setZoomFactor(double zoom)
{
    zoomFactor_ = Utils::round2comma(zoom);
    zoomFactorSet_ = true;
}

} // namespace tarvel
