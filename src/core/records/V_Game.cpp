#include "records/V_Game.h"

namespace tarvel {

V_Round* V_Game::newRound()
{
    rounds.push_back(std::make_unique<V_Round>());
    return rounds.back().get();
}

V_Round* V_Game::currentRound() const
{
    return rounds.empty() ? nullptr : rounds.back().get();
}

}  // namespace tarvel
