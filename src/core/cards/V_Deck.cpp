#include "cards/V_Deck.h"

#include "cards/CardTable.h"

namespace tarvel {

V_Deck::V_Deck()
{
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto& id = cardTable()[i];
        cards[i] = V_card{id.soort, id.value, id.naam, nullptr};
    }
}

V_card* V_Deck::find(const QString& naam)
{
    const auto pos = cardPosition(naam);
    return pos ? &cards[static_cast<std::size_t>(*pos)] : nullptr;
}

}  // namespace tarvel
