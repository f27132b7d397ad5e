#include "cards/V_Deck.h"

#include "cards/CardTable.h"
#include "union/SharedText.h"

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
    if (last_ != nullptr && naam.constData() == lastStorage_ && naam.size() == lastSize_)
        return last_;
    const auto pos = cardPosition(naam);
    if (!pos)
        return nullptr;
    V_card* found = &cards[static_cast<std::size_t>(*pos)];
    const QString& own = cardTable()[static_cast<std::size_t>(*pos)].naam;
    if (sharesText(own, naam)) {
        lastStorage_ = own.constData();
        lastSize_ = own.size();
        last_ = found;
    }
    return found;
}

}  // namespace tarvel
