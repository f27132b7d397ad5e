// What one seat knows of a game in play, in the search's terms: its own hand and every card it
// has seen played, the trick on the table, how many cards each seat still holds, the cards it
// knows in another hand (an open miserie), the suits a seat has shown it no longer holds, and
// what the bidding says of the hands.
#pragma once

#include "search/CardSet.h"
#include "search/Contract.h"
#include "search/Position.h"

#include <array>
#include <cstdint>
#include <functional>

namespace tarvel::search {

// What a seat's bid says of the hand it was dealt: at least so many cards of a suit, at most so
// many high cards. The sampler prefers worlds that fit, but never needs them.
struct DealtHandHint {
    // Suit 1 to 4, or 0 for no wish.
    int longSuit = 0;
    int longSuitAtLeast = 0;
    // Cards of value 9 or more the hand held at most (miserie), or -1.
    int highCardsAtMost = -1;
    // Cards of the hand from the deal that have been played: the hint is about the whole hand.
    CardSet played = 0;
};

struct Knowledge {
    int seat = 0;
    Contract contract;
    // The game as far as the seat sees it: its own hand, the trick, who leads, the tricks won;
    // the other hands hold only the cards known to be there.
    Position position;
    std::array<int, SEATS> handSizes{};
    // Cards still out whose holder the seat does not know.
    CardSet unseen = 0;
    // Bit s - 1 set: the seat holds no card of suit s.
    std::array<std::uint8_t, SEATS> voids{};
    std::array<DealtHandHint, SEATS> hints{};
    // Whether a world fits what the bidding says of the hands beyond the hints; none: any does.
    // Read on the search's thread, so it holds what it reads.
    std::function<bool(const Position&)> fits;
};

} // namespace tarvel::search
