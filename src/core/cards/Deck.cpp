#include "cards/Deck.h"

namespace tarvel {

namespace {

std::vector<std::unique_ptr<C_card>> makeCards()
{
    std::vector<std::unique_ptr<C_card>> made;
    made.reserve(DECK_SIZE);
    for (const CardIdentity& identity : cardTable()) {
        made.push_back(std::make_unique<C_card>(identity));
        made.back()->deckIndex = static_cast<std::uint32_t>(made.size() - 1);
    }
    return made;
}

std::vector<C_card*> pointersTo(const std::vector<std::unique_ptr<C_card>>& owned)
{
    std::vector<C_card*> pointers;
    pointers.reserve(owned.size());
    for (const auto& card : owned)
        pointers.push_back(card.get());
    return pointers;
}

} // namespace

Deck::Deck() : owned_(makeCards()), cardsOrig(pointersTo(owned_)), cards(cardsOrig) {}

C_card* Deck::find(const QString& naam) const
{
    const auto pos = cardPosition(naam);
    return pos ? cardsOrig[static_cast<std::size_t>(*pos)] : nullptr;
}

} // namespace tarvel
