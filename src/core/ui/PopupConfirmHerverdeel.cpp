/*
 * Handles both answers the same way, through takeAnswer, the input scope, a usage event and close;
 * ok then calls on the table.
 */
#include "ui/PopupConfirmHerverdeel.h"

#include "base/InputJournal.h"
#include "base/ViewConstants.h"
#include "ui/TableServices.h"

namespace tarvel {

PopupConfirmHerverdeel::PopupConfirmHerverdeel(ViewConstants& vc, PopUpManager& manager, TableServices& table,
                                               QObject* parent)
    : Popup(vc, manager, QStringLiteral("PopupConfirmHerverdeel"), parent), table_(table)
{
}

void PopupConfirmHerverdeel::ok()
{
    const InputScope input(vc_.inputs);
    if (!takeAnswer())
        return;
    input.take(InputKind::HerverdeelOk);
    trackGame(ViewConstants::TRACKCODE_EVENT_HERVERDEEL_OK);
    close();
    // Runs after close, so the dialog is off the screen first. Closing only sets the dialog aside
    // for later destruction, so table_ can still be used here.
    table_.doHerverdeel();
}

void PopupConfirmHerverdeel::annuleer()
{
    const InputScope input(vc_.inputs);
    if (!takeAnswer())
        return;
    input.take(InputKind::HerverdeelAnnuleer);
    trackGame(ViewConstants::TRACKCODE_EVENT_HERVERDEEL_CANCEL);
    close();
}

} // namespace tarvel
