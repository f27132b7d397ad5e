// The cards a computer player may choose from on its turn: following suit, the troel leader's
// ace and no trump led to the first trick of a game.
#pragma once

#include "rules/V_hand.h"

#include <QString>

namespace tarvel::rules {

// `slag` holds the cards of the trick in progress; `eersteSlag` says the game is in its first.
// Never empty for a non-empty hand: when the first-trick rules leave nothing (a leader holding
// only trumps), the whole hand may be played, so the table never waits on a seat that cannot move.
V_hand kandidaten(const V_hand& hand, const V_hand& slag, bool eersteSlag, const QString& mode, int troef);
// The same into `set` (another list than `hand`), whose room is kept from one turn to the next.
void kandidaten(const V_hand& hand, const V_hand& slag, bool eersteSlag, const QString& mode, int troef,
                V_hand& set);

}  // namespace tarvel::rules
