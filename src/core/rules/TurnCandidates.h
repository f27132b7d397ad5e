// The cards a computer player may choose from on its turn: following suit, the troel leader's
// ace and no trump led to the first trick of a game.
#pragma once

#include "rules/V_hand.h"

#include <QString>

#include <span>

namespace tarvel::rules {

// The cards of a trick as they lie, whatever list holds them.
using TrickCards = std::span<V_card* const>;

// `slag` holds the cards of the trick in progress; `eersteSlag` says the game is in its first.
// Never empty for a non-empty hand: when the first-trick rules leave nothing (a leader holding
// only trumps), the whole hand may be played, so the table never waits on a seat that cannot move.
V_hand kandidaten(const V_hand& hand, TrickCards slag, bool eersteSlag, const QString& mode, int troef);
// The same into `set` (another list than `hand`), whose room is kept from one turn to the next.
void kandidaten(const V_hand& hand, TrickCards slag, bool eersteSlag, const QString& mode, int troef,
                V_hand& set);

} // namespace tarvel::rules
