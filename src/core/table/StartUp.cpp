/*
 * Builds the settings, hangs a bare pointer to them in vc and derives tracking and zoom from them;
 * the caller owns the returned object and must keep it alive while vc points at it.
 */
#include "table/StartUp.h"

#include "base/Utils.h"
#include "base/ViewConstants.h"
#include "platform/AnalyticsClient.h"
#include "settings/SaveSettings.h"

namespace tarvel {

std::unique_ptr<SaveSettings> startUpSettings(ViewConstants& vc, platform::KeyValueStore& store)
{
    auto settings = std::make_unique<SaveSettings>(store, vc);
    vc.saveSettings = settings.get();
    // Until the user has answered the analytics question every start begins from the defaults.
    if (!settings->googleAnalyticsQuestionAsked())
        settings->defaults();
    vc.TRACK = settings->track();
    if (vc.TRACK && vc.tracker != nullptr)
        vc.tracker->trackEvent(ViewConstants::TRACKCODE_CAT_GAME,
                               ViewConstants::TRACKCODE_EVENT_APPLICATION_START);
    Utils::calculateViewConstantsMinZoomScale(vc);
    // Needs the minimum computed just above: with a minimum of 0.5, a stored 0.4 becomes 0.5.
    if (settings->scale() < vc.MIN_ZOOM_SCALE)
        settings->setScale(vc.MIN_ZOOM_SCALE);
    vc.setZoomFactor(settings->scale());
    return settings;
}

} // namespace tarvel
