/*
 * Handles the two answers of the exit dialog: each is passed to the input scope, sent as a usage
 * event and closes the dialog, and ja then goes on to quit.
 */
#include "ui/PopUpConfirmExit.h"

#include "base/InputJournal.h"
#include "base/ViewConstants.h"
#include "platform/Quitter.h"

namespace tarvel {

PopUpConfirmExit::PopUpConfirmExit(ViewConstants& vc, PopUpManager& manager, QObject* parent)
    : Popup(vc, manager, QStringLiteral("PopUpConfirmExit"), parent)
{
}

void PopUpConfirmExit::ja()
{
    const InputScope input(vc_.inputs);
    // A second touch returns here, so neither the event nor the quit happens twice.
    if (!takeAnswer())
        return;
    input.take(InputKind::ExitJa);
    trackGame(ViewConstants::TRACKCODE_EVENT_APPLICATION_EXIT);
    close();
    // Without a quitter, ja just closes the dialog.
    if (vc_.quitter != nullptr)
        vc_.quitter->quit();
}

void PopUpConfirmExit::nee()
{
    const InputScope input(vc_.inputs);
    if (!takeAnswer())
        return;
    input.take(InputKind::ExitNee);
    trackGame(ViewConstants::TRACKCODE_EVENT_APPLICATION_EXIT_CANCEL);
    close();
}

} // namespace tarvel
