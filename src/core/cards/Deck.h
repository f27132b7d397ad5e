// Either side's 52 cards: the deck owns them, lists them in deck order for every lookup by name,
// and holds a working pile. The table side shuffles, cuts, deals and collects its pile; nothing
// on the computer side touches its own, so there it stays the 52 records in deck order.
#pragma once

#include "base/RecordNames.h"
#include "cards/C_card.h"
#include "cards/CardTable.h"
#include "cards/V_card.h"

#include <QString>

#include <array>
#include <vector>

namespace tarvel {

template <typename Card> class DeckOf {
public:
    DeckOf();
    DeckOf(const DeckOf&) = delete;
    DeckOf& operator=(const DeckOf&) = delete;

    // The card of that name, or nullptr for a name that is not one of the 52.
    Card* find(const QString& naam) const;

private:
    // Declared before the lists, which are built from it.
    std::array<Card, DECK_SIZE> owned_;
    // The three agents look up each message's card one after the other, with the same text.
    mutable Card* lastFound_ = nullptr;

public:
    // The 52 cards in deck order, for the whole run.
    const std::vector<Card*> cardsOrig;
    // The working pile; starts as the 52 cards in deck order.
    std::vector<Card*> cards;
};

extern template class DeckOf<C_card>;
extern template class DeckOf<V_card>;

} // namespace tarvel
