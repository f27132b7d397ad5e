/*
 * Hands "Ga terug" to the opener's handler and does not close itself.
 */
#include "ui/PopupLaatsteSlag.h"

#include "base/InputJournal.h"
#include "base/ViewConstants.h"

namespace tarvel {

PopupLaatsteSlag::PopupLaatsteSlag(ViewConstants& vc, PopUpManager& manager, QObject* parent)
    : Popup(vc, manager, QStringLiteral("PopupLaatsteSlag"), parent)
{
}

void PopupLaatsteSlag::back()
{
    const InputScope input(vc_.inputs);
    // The handler is tested first, so a press before one is set does not use up the answer.
    if (!backHandler_ || !takeAnswer())
        return;
    input.take(InputKind::LaatsteSlagTerug);
    backHandler_();
}

} // namespace tarvel
