// The computer side's 52 card records, in deck order, never reordered.
#pragma once

#include "cards/V_card.h"

#include <array>
#include <memory>

namespace tarvel {

class V_Deck {
public:
    V_Deck();
    V_Deck(const V_Deck&) = delete;
    V_Deck& operator=(const V_Deck&) = delete;
    std::array<V_card, 52> cards;
    // The record of that name, or nullptr.
    V_card* find(const QString& naam);

private:
    // The three agents look up each message's card one after the other, with the same text.
    V_card* lastFound_ = nullptr;
};

} // namespace tarvel
