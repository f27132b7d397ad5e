/*
 * Opens the game's next trick in its own list, up to MAX_ROUNDS.
 */
#include "records/V_Game.h"

namespace tarvel {

V_Round* V_Game::newRound()
{
    if (rounds.full())
        return nullptr;
    rounds.push_back(V_Round{});
    return &rounds.back();
}

} // namespace tarvel
