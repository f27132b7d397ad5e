#include "table/KeyboardPlay.h"

#include "base/ViewConstants.h"
#include "cards/C_card.h"
#include "platform/Tweener.h"
#include "records/Player.h"
#include "rules/DealRules.h"
#include "scene/AtlasSizes.h"
#include "table/TableMain.h"
#include "ui/PopUpManager.h"

#include <algorithm>

namespace tarvel {

namespace {
bool inHandOrder(const C_card* a, const C_card* b)
{
    return rules::handOrderLess({a->soort, a->value}, {b->soort, b->value});
}
} // namespace

KeyboardPlay::KeyboardPlay(TableMain& table, QObject* parent) : QObject(parent), table_(table)
{
    table_.humanPlay().setHandWatcher(this);
}

KeyboardPlay::~KeyboardPlay()
{
    table_.humanPlay().setHandWatcher(nullptr);
    setPicked(nullptr);
}

QString KeyboardPlay::gekozenKaart() const
{
    return picked_ != nullptr ? picked_->naam : QString();
}

bool KeyboardPlay::dialogShown() const
{
    const PopUpManager* popups = table_.popupManager();
    return popups != nullptr && (popups->popupOpen() != nullptr || popups->shownPopup() != nullptr);
}

std::vector<C_card*> KeyboardPlay::hand() const
{
    const Player* self = table_.getSelf();
    if (self == nullptr)
        return {};
    scene::Node* screen = table_.gameScreenNode();
    std::vector<C_card*> cards;
    for (C_card* card : self->cards)
        if (card->parent() == screen && !card->opTafel && !card->inSlag)
            cards.push_back(card);
    // The order the player sees: the hand lies sorted, and a played card's gap stays empty.
    std::sort(cards.begin(), cards.end(), inHandOrder);
    return cards;
}

bool KeyboardPlay::pickBy(int step)
{
    if (dialogShown())
        return false;
    const std::vector<C_card*> cards = hand();
    const auto at = std::find(cards.begin(), cards.end(), picked_);
    if (at == cards.end())
        return pickIndex(cards, step > 0 ? 0 : static_cast<long>(cards.size()) - 1);
    return pickIndex(cards, (at - cards.begin()) + step);
}

bool KeyboardPlay::pickFirst()
{
    return !dialogShown() && pickIndex(hand(), 0);
}

bool KeyboardPlay::pickLast()
{
    if (dialogShown())
        return false;
    const std::vector<C_card*> cards = hand();
    return pickIndex(cards, static_cast<long>(cards.size()) - 1);
}

bool KeyboardPlay::pickIndex(const std::vector<C_card*>& cards, long index)
{
    if (cards.empty())
        return false;
    setPicked(cards[static_cast<std::size_t>(std::clamp(index, 0L, static_cast<long>(cards.size()) - 1))]);
    return true;
}

bool KeyboardPlay::play()
{
    if (dialogShown())
        return false;
    const std::vector<C_card*> cards = hand();
    C_card* card = picked_;
    if (std::find(cards.begin(), cards.end(), card) == cards.end())
        return false;
    // Wherever the card was going (back into the hand, say), it is laid on the table now.
    table_.viewConstants().tweener->removeTweens(card);
    card->setPosition(dropPoint());
    table_.onTop(card);
    table_.humanPlay().dropOnTable(card);
    return true;
}

scene::Point KeyboardPlay::dropPoint() const
{
    const Table* tafel = table_.tafel();
    if (tafel == nullptr)
        return {};
    return {tafel->x + (tafel->tableWidth() - scene::CARD_SIZE.width) / 2,
            tafel->y + tafel->tableHeight() - scene::CARD_SIZE.height - DROP_MARGIN};
}

void KeyboardPlay::played(C_card* card)
{
    // Refused by the table after all: the card is still in the hand, and still picked.
    if (card != picked_ || !card->opTafel)
        return;
    setPicked(nullptr);
    // The card that lay to its right is next, or the one to its left at the end of the hand.
    const std::vector<C_card*> cards = hand();
    if (cards.empty())
        return;
    const auto right = std::upper_bound(cards.begin(), cards.end(), card, inHandOrder);
    setPicked(right != cards.end() ? *right : cards.back());
}

void KeyboardPlay::gathered()
{
    setPicked(nullptr);
}

void KeyboardPlay::setPicked(C_card* card)
{
    if (card == picked_)
        return;
    if (picked_ != nullptr)
        raise(picked_, 0);
    picked_ = card;
    if (picked_ != nullptr) {
        raise(picked_, RAISE);
        // Drawn whole, over its neighbours; the others keep the hand's order.
        table_.reOrderCards();
        table_.onTop(picked_);
    }
    emit gekozenKaartChanged();
}

void KeyboardPlay::raise(C_card* card, double by)
{
    card->voorkant.y = -by;
    card->achterkant.y = -by;
}

} // namespace tarvel
