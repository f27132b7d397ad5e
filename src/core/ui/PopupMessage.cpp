#include "ui/PopupMessage.h"

namespace tarvel {

PopupMessage::PopupMessage(ViewConstants& vc, PopUpManager& manager, QString text,
                           std::function<void()> clearSelection, QObject* parent)
    : Popup(vc, manager, QStringLiteral("PopupMessage"), parent), text_(std::move(text)),
      clearSelection_(std::move(clearSelection))
{
}

void PopupMessage::ok()
{
    if (!takeAnswer())
        return;
    close();
    if (clearSelection_)
        clearSelection_();
}

} // namespace tarvel
