/*
 * Creates the computer side's game records, which the party owns until start() clears them.
 */
#include "records/V_Party.h"

namespace tarvel {

template <> V_Game* PartyOf<V_card>::newGame(const QString& mode, int troef)
{
    auto game = std::make_unique<V_Game>(mode, this);
    game->troef = troef;
    games.push_back(std::move(game));
    return games.back().get();
}

} // namespace tarvel
