/*
 * Runs a countdown beside the two buttons, with takeAnswer letting one outcome win among ok,
 * annuleer, the timer and dismissed. ok stores the zoom in force as the scale; the other three
 * stop the timer and return to the stored scale through undoZoom.
 */
#include "ui/PopupConfirmResize.h"

#include "base/InputJournal.h"
#include "base/StageHost.h"
#include "base/ViewConstants.h"
#include "settings/SaveSettings.h"
#include "ui/ZoomOpener.h"

namespace tarvel {

PopupConfirmResize::PopupConfirmResize(ViewConstants& vc, PopUpManager& manager, SaveSettings& settings,
                                       ZoomOpener& opener, QObject* parent)
    : Popup(vc, manager, QStringLiteral("PopupConfirmResize"), parent), settings_(settings), opener_(opener)
{
    // Counts once before the timer starts, so the view begins at 7 - 1 = 6, and six steps of 1000
    // ms bring it to 0.
    countDown();
    if (vc_.scheduler != nullptr)
        countdownTimer_ = vc_.scheduler->repeating(COUNTDOWN_STEP_MS, [this] {
            countDown();
            // The countdown ran out: the table's own doing, not the player's.
            if (counter_ <= 0 && takeAnswer())
                cancel();
        });
}

PopupConfirmResize::~PopupConfirmResize()
{
    // The timer callback captures this, so it must not outlive the dialog.
    stopCountdown();
}

QString PopupConfirmResize::countdownText() const
{
    return COUNTDOWN_PREFIX + QString::number(counter_) + COUNTDOWN_SUFFIX;
}

void PopupConfirmResize::ok()
{
    const InputScope input(vc_.inputs);
    if (!takeAnswer())
        return;
    input.take(InputKind::ZoomOk);
    stopCountdown();
    trackGame(ViewConstants::TRACKCODE_EVENT_RESIZE);
    close();
    // Until this call settings_ still holds the earlier scale, which is what undoZoom goes back
    // to.
    settings_.setScale(vc_.zoomFactor());
}

void PopupConfirmResize::annuleer()
{
    const InputScope input(vc_.inputs);
    if (!takeAnswer())
        return;
    input.take(InputKind::ZoomAnnuleer);
    cancel();
}

void PopupConfirmResize::cancel()
{
    stopCountdown();
    trackGame(ViewConstants::TRACKCODE_EVENT_RESIZE_CANCEL);
    undoZoom();
    close();
}

void PopupConfirmResize::dismissed()
{
    if (!takeAnswer())
        return;
    // The manager's removePopup removes the dialog right after this call, so there is no close
    // here.
    stopCountdown();
    undoZoom();
}

void PopupConfirmResize::countDown()
{
    --counter_;
    emit countdownChanged();
}

void PopupConfirmResize::stopCountdown()
{
    if (vc_.scheduler != nullptr && countdownTimer_ != 0)
        vc_.scheduler->cancel(countdownTimer_);
    // Zero means no timer, so a later stop, such as the destructor's, cancels nothing.
    countdownTimer_ = 0;
}

void PopupConfirmResize::undoZoom()
{
    opener_.resetSlider();
    vc_.setZoomFactor(settings_.scale());
    if (vc_.MAIN != nullptr)
        vc_.MAIN->onStageResize();
    opener_.resize();
}

} // namespace tarvel
