// A quick guess at how an open game ends: every seat sees all hands and plays by a few plain
// rules (cash the top cards, lead low to a partner's top card, win the trick as cheaply as it
// can for the side it wants, else play low). The search asks it for the rest of the game where searching on
// would take too long.
#pragma once

#include "search/Contract.h"
#include "search/Position.h"

namespace tarvel::search {

// The card the rules pick for the seat to play.
Card playoutCard(const Position& p, const Contract& c);

// The declaring side's tricks at the end when the game is played out from p by those rules.
int playOut(Position p, const Contract& c);

} // namespace tarvel::search
