/*
 * Holds one message until ok() closes it and then runs the opener's callback.
 */
#include "ui/PopupMessage.h"

#include "base/InputJournal.h"
#include "base/ViewConstants.h"

namespace tarvel {

PopupMessage::PopupMessage(ViewConstants& vc, PopUpManager& manager, QString text,
                           std::function<void()> clearSelection, QObject* parent)
    : Popup(vc, manager, QStringLiteral("PopupMessage"), parent), text_(std::move(text)),
      clearSelection_(std::move(clearSelection))
{
}

void PopupMessage::ok()
{
    const InputScope input(vc_.inputs);
    if (!takeAnswer())
        return;
    input.take(InputKind::BerichtOk);
    close();
    // Calling an empty std::function throws, so a popup made without a callback only closes.
    if (clearSelection_)
        clearSelection_();
}

} // namespace tarvel
