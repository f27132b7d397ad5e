// The table side's 52 cards: it owns them, keeps them in deck order for every lookup by name,
// and holds the working pile that shuffling, cutting, dealing and collecting reorder.
#pragma once

#include "cards/C_card.h"

#include <QString>

#include <memory>
#include <vector>

namespace tarvel {

class Deck {
public:
    Deck();
    Deck(const Deck&) = delete;
    Deck& operator=(const Deck&) = delete;

    // The card of that name, or nullptr for a name that is not one of the 52.
    C_card* find(const QString& naam) const;

private:
    // Declared before the lists, which are built from it.
    std::vector<std::unique_ptr<C_card>> owned_;

public:
    // The 52 cards in deck order, for the whole run.
    const std::vector<C_card*> cardsOrig;
    // The working pile; starts as the 52 cards in deck order.
    std::vector<C_card*> cards;
};

} // namespace tarvel
