/*
 * Derives the logical stage from the window size and the zoom, stores it in the shared view
 * constants and has the table lay itself out; setWindowSize stores the new size first and then
 * runs the same recompute as onStageResize.
 */
#include "table/HeadlessStage.h"

#include "base/InputJournal.h"
#include "base/ViewConstants.h"
#include "table/TableMain.h"

#include <algorithm>

namespace tarvel {

StageFit fitStage(double windowWidth, double windowHeight, double zoomFactor, double fullScreenWidth,
                  double fullScreenHeight)
{
    StageFit fit;
    // A zoom of zero or below counts as 1, which keeps the two divisions defined.
    const double zoom = zoomFactor > 0 ? zoomFactor : 1;
    fit.width = std::max(1, static_cast<int>(windowWidth / zoom));
    fit.height = std::max(1, static_cast<int>(windowHeight / zoom));
    // The smaller ratio keeps the whole stage in view: a 1000 x 500 stage on a 2000 x 1500 full
    // screen gives min(2, 3) = 2, so a 2000 x 1000 viewport with 250 left free above and below.
    fit.factor = std::min(fullScreenWidth / fit.width, fullScreenHeight / fit.height);
    fit.viewportWidth = fit.width * fit.factor;
    fit.viewportHeight = fit.height * fit.factor;
    fit.viewportX = (fullScreenWidth - fit.viewportWidth) / 2;
    fit.viewportY = (fullScreenHeight - fit.viewportHeight) / 2;
    return fit;
}

void HeadlessStageHost::onStageResize()
{
    fit_ = fitStage(vc_.stageWidth, vc_.stageHeight, vc_.zoomFactor(), vc_.fullScreenWidth,
                    vc_.fullScreenHeight);
    vc_.tableStageWidth = fit_.width;
    vc_.tableStageHeight = fit_.height;
    if (vc_.TABLE_MAIN != nullptr)
        vc_.TABLE_MAIN->resize();
}

void HeadlessStageHost::setWindowSize(double width, double height)
{
    // A window of a new size is an outside input, whatever the table makes of it.
    const InputScope input(vc_.inputs);
    input.take({InputKind::Venster, {width, height, vc_.fullScreenWidth, vc_.fullScreenHeight}});
    vc_.stageWidth = width;
    vc_.stageHeight = height;
    onStageResize();
}

} // namespace tarvel
