// Asks the referee about a card of the human's hand without dropping it: the same test the
// table makes on a drop, but nothing is printed and nothing moves.
#pragma once

#include "rules/Referee.h"

#include <vector>

namespace tarvel {
class C_card;
class Party;
class Player;
}  // namespace tarvel

namespace tarvel::sim {

rules::RefereeInput refereeInput(const Party& party, const Player* self, const C_card& card);
bool refereeAccepts(const Party& party, const Player* self, const C_card& card);
// The cards of the human's hand the referee would accept now, in hand order.
std::vector<C_card*> acceptedCards(const Party& party, const Player& self);

}  // namespace tarvel::sim
