// One trick, used by both sides: the cards played to it in playing order.
#pragma once

#include "records/InlineList.h"

#include <cstddef>

namespace tarvel {

class C_card;
struct V_card;

// A game is at most thirteen tricks: its lists of tricks get that room from the start.
inline constexpr std::size_t MAX_ROUNDS = 13;

template <typename Card> struct RoundOf {
    // One card from each seat.
    static constexpr std::size_t FULL = 4;

    // Kept inside the trick: a trick is made for every one played, in every model of the party.
    InlineList<Card*, FULL> cards;
    // Set by a computer agent on its own copy of the trick once it has chosen its card.
    bool played = false;
};

using Round = RoundOf<C_card>;
using V_Round = RoundOf<V_card>;

} // namespace tarvel
