#include "ui/PopUpConfirmExit.h"

#include "base/ViewConstants.h"
#include "platform/Quitter.h"

namespace tarvel {

PopUpConfirmExit::PopUpConfirmExit(ViewConstants& vc, PopUpManager& manager, QObject* parent)
    : Popup(vc, manager, QStringLiteral("PopUpConfirmExit"), parent)
{
}

void PopUpConfirmExit::ja()
{
    if (!takeAnswer())
        return;
    trackGame(ViewConstants::TRACKCODE_EVENT_APPLICATION_EXIT);
    close();
    if (vc_.quitter != nullptr)
        vc_.quitter->quit();
}

void PopUpConfirmExit::nee()
{
    if (!takeAnswer())
        return;
    trackGame(ViewConstants::TRACKCODE_EVENT_APPLICATION_EXIT_CANCEL);
    close();
}

} // namespace tarvel
