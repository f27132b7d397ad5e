// A side of a game: the seats that play together and the tricks they won, in order.
#pragma once

#include "records/Round.h"

#include <vector>

namespace tarvel {

class Player;
class V_Player;

template <typename PlayerT, typename Card>
struct TeamOf {
    std::vector<PlayerT*> players;
    std::vector<RoundOf<Card>*> slagen;
};

using Team = TeamOf<Player, C_card>;
using V_Team = TeamOf<V_Player, V_card>;

}  // namespace tarvel
