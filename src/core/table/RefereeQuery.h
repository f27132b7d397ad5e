// What the referee is told about a card: the table asks it on every drop, and the human's
// helpers ask it about cards of the hand without dropping them (nothing printed, nothing moves).
#pragma once

#include "base/RecordNames.h"
#include "rules/Referee.h"

#include <vector>

namespace tarvel {

class C_card;

// The cards as the rules see them: suit and value, in the same order.
std::vector<rules::SuitValue> suitValuesOf(const std::vector<C_card*>& cards);
// The table as the referee sees it when `card` is dropped; `party` may be null (no party yet).
rules::RefereeInput refereeInput(const Party* party, const Player* self, const C_card& card);
bool refereeAccepts(const Party& party, const Player* self, const C_card& card);
// The cards of the human's hand the referee would accept now, in hand order.
std::vector<C_card*> acceptedCards(const Party& party, const Player& self);

} // namespace tarvel
