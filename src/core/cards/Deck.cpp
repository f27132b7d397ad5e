#include "cards/Deck.h"

#include "union/SharedText.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace tarvel {

namespace {

// A table-side card is a display object made from its identity; a computer-side one a record.
template <typename Card> Card cardOf(const CardIdentity& identity)
{
    if constexpr (std::is_same_v<Card, C_card>)
        return C_card(identity);
    else
        return V_card{identity.soort, identity.value, identity.naam};
}

// Made in place: a table-side card is a display object that cannot be moved.
template <typename Card, std::size_t... Place>
std::array<Card, DECK_SIZE> cardsInDeckOrder(std::index_sequence<Place...>)
{
    return {cardOf<Card>(cardTable()[Place])...};
}

template <typename Card> std::vector<Card*> pointersTo(std::array<Card, DECK_SIZE>& owned)
{
    std::vector<Card*> pointers;
    pointers.reserve(owned.size());
    for (Card& card : owned) {
        card.deckIndex = static_cast<std::uint32_t>(pointers.size());
        pointers.push_back(&card);
    }
    return pointers;
}

} // namespace

template <typename Card>
DeckOf<Card>::DeckOf()
    : owned_(cardsInDeckOrder<Card>(std::make_index_sequence<DECK_SIZE>())), cardsOrig(pointersTo(owned_)),
      cards(cardsOrig)
{
}

template <typename Card> Card* DeckOf<Card>::find(const QString& naam) const
{
    // A copy of the card's own name is that card without a look in the table.
    if (lastFound_ && sharesText(lastFound_->naam, naam))
        return lastFound_;
    const auto pos = cardPosition(naam);
    if (!pos)
        return nullptr;
    lastFound_ = cardsOrig[static_cast<std::size_t>(*pos)];
    return lastFound_;
}

template class DeckOf<C_card>;
template class DeckOf<V_card>;

} // namespace tarvel
