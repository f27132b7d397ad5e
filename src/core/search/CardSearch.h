// The searching computer player's choice of a card: many worlds of the unseen cards that fit
// what the seat saw, in each the best play of every card it may play worked out with all hands
// open, and the card with the best mean in points for its own side.
#pragma once

#include "search/Knowledge.h"

#include <array>
#include <cstdint>

namespace tarvel::search {

struct SearchLimits {
    // Worlds per decision: at least `worlds`, and more, up to `mostWorlds`, while the positions
    // searched stay under `nodesPerDecision`, a bound on the work that no machine changes.
    int worlds = 16;
    int mostWorlds = 40;
    std::uint64_t nodesPerDecision = 1200000;
    // With at most this many cards in the seat's hand the search goes to the end of the game;
    // with more, it looks `tricksAhead` tricks ahead and plays the rest out by the playout.
    int exactFromCards = 8;
    // Miserie has to be proved against every defence, which takes longer.
    int exactFromCardsMiserie = 5;
    int tricksAhead = 3;
    // Positions one solve may search before the playout decides the tricks not yet begun.
    std::uint64_t nodesPerSolve = 40000;
    int tableBits = 16;
};

struct CardChoice {
    Card card = NO_CARD;
    // Mean points for the seat's side by card, for the cards that were weighed.
    std::array<double, 64> meanPoints{};
    CardSet weighed = 0;
    std::uint64_t nodes = 0;
};

// `allowed` is the seat's legal cards as the table's referee gives them; `seed` fixes every
// draw, so the same seed gives the same card on any machine.
CardChoice chooseCard(const Knowledge& knowledge, CardSet allowed, std::uint64_t seed,
                      const SearchLimits& limits = {});

} // namespace tarvel::search
