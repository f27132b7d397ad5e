/*
 * Takes the yes or no to usage counting, stores it and starts the table. ja() and nee() both end
 * in answer(), which acts on the first call only. The size is copied from ViewConstants in the
 * constructor and again on each resize().
 */
#include "ui/ScreenVraagGoogleAnalytics.h"

#include "base/ViewConstants.h"
#include "platform/AnalyticsClient.h"
#include "settings/SaveSettings.h"
#include "ui/TableServices.h"

namespace tarvel {

ScreenVraagGoogleAnalytics::ScreenVraagGoogleAnalytics(ViewConstants& vc, SaveSettings& settings,
                                                       TableServices& table, QObject* parent)
    : QObject(parent), vc_(vc), settings_(settings), table_(table)
{
    resize();
}

void ScreenVraagGoogleAnalytics::ja()
{
    answer(true);
}

void ScreenVraagGoogleAnalytics::nee()
{
    answer(false);
}

void ScreenVraagGoogleAnalytics::answer(bool track)
{
    if (!active_)
        return;
    // Dropped before the signal and the table start, so a second click or a nested call returns at
    // once.
    active_ = false;
    emit activeChanged();
    settings_.setTrack(track);
    // Set for "Nee" as well: it records that the question was answered, not what the answer was.
    settings_.setGoogleAnalyticsQuestionAsked(true);
    // Only with consent: whoever answered "Nee" is not counted, not even once.
    if (vc_.TRACK && vc_.tracker != nullptr)
        vc_.tracker->trackEvent(ViewConstants::TRACKCODE_CAT_DIFFICULTY, vc_.difficulty);
    table_.startTableWithMessage();
}

void ScreenVraagGoogleAnalytics::resize()
{
    width_ = vc_.tableStageWidth;
    height_ = vc_.tableStageHeight;
    emit sizeChanged();
}

} // namespace tarvel
