#include "ui/PopupOpenMiserie.h"

#include "base/InputJournal.h"
#include "base/ViewConstants.h"
#include "records/Player.h"

namespace tarvel {

PopupOpenMiserie::PopupOpenMiserie(ViewConstants& vc, PopUpManager& manager, QObject* parent)
    : Popup(vc, manager, QStringLiteral("PopupOpenMiserie"), parent)
{
}

void PopupOpenMiserie::showCards(Player* player)
{
    player_ = player;
    if (player != nullptr)
        layCardRow(player->cards);
}

void PopupOpenMiserie::resize()
{
    Popup::resize();
    // A new stage width moves the middle of the row, and the table's card spacing with it.
    if (player_ != nullptr && !answered())
        layCardRow(player_->cards);
}

void PopupOpenMiserie::back()
{
    const InputScope input(vc_.inputs);
    if (!backHandler_ || !takeAnswer())
        return;
    input.take(InputKind::OpenMiserieTerug);
    backHandler_();
}

} // namespace tarvel
