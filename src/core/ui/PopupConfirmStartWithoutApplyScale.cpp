/*
 * Runs a callback given at construction when the user agrees to start; either answer first sends
 * its usage event and closes the dialog.
 */
#include "ui/PopupConfirmStartWithoutApplyScale.h"

#include "base/ViewConstants.h"

namespace tarvel {

PopupConfirmStartWithoutApplyScale::PopupConfirmStartWithoutApplyScale(ViewConstants& vc,
                                                                       PopUpManager& manager,
                                                                       std::function<void()> startGame,
                                                                       QObject* parent)
    : Popup(vc, manager, QStringLiteral("PopupConfirmStartWithoutApplyScale"), parent),
      startGame_(std::move(startGame))
{
}

void PopupConfirmStartWithoutApplyScale::ok()
{
    if (!takeAnswer())
        return;
    trackGame(ViewConstants::TRACKCODE_EVENT_START_RESIZE_OK);
    // The manager destroys closed dialogs later, not within this call, so startGame_ is still
    // there to run.
    close();
    // Calling an empty std::function throws, so without a callback ok only closes.
    if (startGame_)
        startGame_();
}

void PopupConfirmStartWithoutApplyScale::annuleer()
{
    if (!takeAnswer())
        return;
    trackGame(ViewConstants::TRACKCODE_EVENT_START_RESIZE_CANCEL);
    close();
}

} // namespace tarvel
