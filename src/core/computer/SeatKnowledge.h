// What a computer seat knows of the game in play, as the search reads it: built only from its
// own model of the game (its hand, every trick as it was played and by whom, the contract and the
// sides), what the contract says of the declarer's hand, and in an open miserie the declarer's
// cards that lie open on the table.
#pragma once

#include "base/RecordNames.h"
#include "search/Knowledge.h"

namespace tarvel {

class V_Game;

namespace search {
// The search's name of a computer-side card.
Card cardOf(const V_card& kaart);
} // namespace search

// `aantal` is the count the contract was bid with (abondance).
search::Knowledge seatKnowledge(const V_Game& game, const V_Player& self, const V_Deck& deck, int aantal);

} // namespace tarvel
