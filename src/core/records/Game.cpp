/*
 * Keeps the trump, the turn and the tricks of one game and passes changes of trump and turn on.
 * The trump goes straight to the room, the turn through announceTurn to the party. Each value is
 * stored before it is sent, so a listener that asks the game gets the new one.
 */
#include "records/Game.h"

#include "base/ViewConstants.h"
#include "platform/AnalyticsClient.h"
#include "records/Party.h"
#include "records/PartyHost.h"
#include "records/Player.h"
#include "union/Room.h"

namespace tarvel {

void Game::setTroef(int soort)
{
    troef_ = soort;
    if (Room* room = party->room()) {
        RoomMessage message{ViewConstants::MSG_SET_TROEF, {}};
        message.data.var(1) = soort;
        message.data.var(2) = party->selfClientID();
        room->dispatchEvent(message);
    }
}

void Game::setCurrentPlayerI(int seat)
{
    _currentPlayerI = wrapSeat(seat);
    announceTurn();
}

Player* Game::nextPlayer()
{
    setCurrentPlayerI(_currentPlayerI + 1);
    return currentPlayer();
}

Player* Game::currentPlayer() const
{
    const auto& players = party->players;
    if (_currentPlayerI < 0 || static_cast<std::size_t>(_currentPlayerI) >= players.size())
        return nullptr;
    return players[static_cast<std::size_t>(_currentPlayerI)];
}

Round* Game::newRound()
{
    const ViewConstants& vc = party->main->viewConstants();
    if (vc.TRACK && vc.tracker)
        vc.tracker->trackEvent(ViewConstants::TRACKCODE_CAT_GAME, ViewConstants::TRACKCODE_EVENT_ROUND_START);
    // Each round has its own allocation, so the pointer returned stays valid when later rounds are
    // added.
    rounds.push_back(std::make_unique<Round>());
    return rounds.back().get();
}

// Does nothing unless the party announces turns, a room is there and the seat has a player.
void Game::announceTurn()
{
    Room* room = party->room();
    const Player* player = currentPlayer();
    if (!party->announcesTurns() || room == nullptr || player == nullptr)
        return;
    party->sendTurnChange(*room, *player);
}

} // namespace tarvel
