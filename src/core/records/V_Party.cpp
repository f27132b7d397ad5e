#include "records/V_Party.h"

#include "union/SharedText.h"

namespace tarvel {

void V_Party::start()
{
    players = {player1.get(), player2.get(), player3.get(), player4.get()};
    seatIDsDiffer = tarvel::seatIDsDiffer(players);
    games.clear();
}

V_Game* V_Party::newGame(const QString& mode, int troef)
{
    auto game = std::make_unique<V_Game>(mode, this);
    game->troef = troef;
    games.push_back(std::move(game));
    return games.back().get();
}

} // namespace tarvel
