/*
 * Tracks the slider apart from the zoom in force: sliding changes only what is shown, and
 * herschaal applies it to the stage, then schedules the confirmation.
 */
#include "ui/ZoomControls.h"

#include "base/InputJournal.h"
#include "base/StageHost.h"
#include "base/ViewConstants.h"
#include "settings/SaveSettings.h"
#include "ui/PopUpManager.h"
#include "ui/PopupConfirmResize.h"

#include <algorithm>

namespace tarvel {

// The slider starts from the stored scale but the number from the zoom in force, so the two may
// differ at first.
ZoomControls::ZoomControls(ViewConstants& vc, SaveSettings& settings, PopUpManager& manager,
                           ZoomOpener& opener)
    : vc_(vc), settings_(settings), manager_(manager), opener_(opener),
      slider_(Utils::setResizeSliderValues(vc, settings.scale())), getal_(vc.zoomFactor())
{
}

ZoomControls::~ZoomControls()
{
    // The pending callback captures this object and must not run after it is gone.
    if (vc_.scheduler != nullptr)
        vc_.scheduler->cancel(confirmTimer_);
}

bool ZoomControls::slide(double value)
{
    // std::clamp is undefined when the upper bound lies below the lower, so the maximum is raised
    // to the minimum.
    value = std::clamp(value, slider_.minimum, std::max(slider_.minimum, slider_.maximum));
    return show(value, Utils::round2comma(value));
}

bool ZoomControls::show(double value, double getal)
{
    if (value == slider_.value && getal == getal_)
        return false;
    slider_.value = value;
    getal_ = getal;
    return true;
}

bool ZoomControls::herschaal()
{
    const InputScope input(vc_.inputs);
    if (!slider_.offered || vc_.zoomFactor() == Utils::round2comma(slider_.value))
        return false;
    input.take({InputKind::Herschaal, {slider_.value}});
    vc_.setZoomFactor(slider_.value);
    if (vc_.MAIN != nullptr)
        vc_.MAIN->onStageResize();
    if (vc_.scheduler != nullptr) {
        // A second press within the 250 ms replaces the first timer, leaving one confirmation.
        vc_.scheduler->cancel(confirmTimer_);
        confirmTimer_ = vc_.scheduler->singleShot(RESIZE_CONFIRM_DELAY_MS, [this] {
            manager_.addPopUp(std::make_unique<PopupConfirmResize>(vc_, manager_, settings_, opener_));
        });
    }
    return true;
}

} // namespace tarvel
