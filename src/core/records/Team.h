// A side of a game: the seats that play together and the tricks they won, in order.
#pragma once

#include "base/RecordNames.h"
#include "records/InlineList.h"
#include "records/Round.h"

#include <cstddef>

namespace tarvel {

// A side is one to three of the four seats.
inline constexpr std::size_t MAX_TEAM_SEATS = 4;
// A game is played by two sides.
inline constexpr std::size_t TEAMS_PER_GAME = 2;

template <typename PlayerT, typename Card> struct TeamOf {
    InlineList<PlayerT*, MAX_TEAM_SEATS> players;
    InlineList<RoundOf<Card>*, MAX_ROUNDS> slagen;
};

using Team = TeamOf<Player, C_card>;
using V_Team = TeamOf<V_Player, V_card>;

} // namespace tarvel
