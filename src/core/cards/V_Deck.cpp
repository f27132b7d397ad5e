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
    // A copy of the card's own name is that card without a look in the table.
    if (lastFound_ && lastFound_->naam.constData() == naam.constData() &&
        lastFound_->naam.size() == naam.size())
        return lastFound_;
    const auto pos = cardPosition(naam);
    if (!pos)
        return nullptr;
    lastFound_ = &cards[static_cast<std::size_t>(*pos)];
    return lastFound_;
}

} // namespace tarvel
