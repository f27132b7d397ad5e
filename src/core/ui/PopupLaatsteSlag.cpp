#include "ui/PopupLaatsteSlag.h"

namespace tarvel {

PopupLaatsteSlag::PopupLaatsteSlag(ViewConstants& vc, PopUpManager& manager, QObject* parent)
    : Popup(vc, manager, QStringLiteral("PopupLaatsteSlag"), parent)
{
}

void PopupLaatsteSlag::back()
{
    if (!backHandler_ || !takeAnswer())
        return;
    backHandler_();
}

} // namespace tarvel
