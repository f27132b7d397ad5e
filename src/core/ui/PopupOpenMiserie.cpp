#include "ui/PopupOpenMiserie.h"

#include "base/ViewConstants.h"
#include "cards/C_card.h"
#include "platform/Tweener.h"
#include "records/Player.h"

namespace tarvel {

PopupOpenMiserie::PopupOpenMiserie(ViewConstants& vc, PopUpManager& manager, QObject* parent)
    : Popup(vc, manager, QStringLiteral("PopupOpenMiserie"), parent)
{
}

void PopupOpenMiserie::showCards(Player* player)
{
    player_ = player;
    if (player == nullptr)
        return;
    int index = 0;
    for (C_card* card : player->cards) {
        if (vc_.tweener != nullptr)
            vc_.tweener->removeTweens(card);
        card->startPos = card->position();
        cardsHolder()->addChild(card);
        card->setPosition(index * vc_.CARD_SPATIEERING, 0);
        ++index;
    }
}

void PopupOpenMiserie::back()
{
    if (!backHandler_ || !takeAnswer())
        return;
    backHandler_();
}

} // namespace tarvel
