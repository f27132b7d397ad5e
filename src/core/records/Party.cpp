/*
 * Keeps the turn order across the party's games and tells the room who is next. newGame moves the
 * lead on and sends it; a next-player message from the room comes in through the listener, which
 * sends the player it names. Both first check announcesTurns(), so only a client with the master
 * role sends. Apart from that, the timer begun by restart() keeps passing the current game's
 * player to the host.
 */
#include "records/Party.h"

#include "base/ViewConstants.h"
#include "cards/C_card.h"
#include "records/PartyHost.h"
#include "union/Client.h"
#include "union/Room.h"
#include "union/SharedText.h"

namespace tarvel {

// The listener and the timer both call back into this object, so they have to go first. Only own
// members are used, because the Party around this base is already destroyed here.
PartyTurns::~PartyTurns()
{
    if (room_)
        room_->removeEventListener(ViewConstants::MSG_NEXT_PLAYER_IN_GAME, this);
    if (timerScheduler_)
        timerScheduler_->cancel(groenVierkantTimer_);
}

// Valid only because this object is the base part of a Party.
Party& PartyTurns::party()
{
    return static_cast<Party&>(*this);
}

const Party& PartyTurns::party() const
{
    return static_cast<const Party&>(*this);
}

void PartyTurns::restart()
{
    currentPlayerI = 0;
    laatsteSlag = nullptr;
    // One timer for the whole run, even if the party is started again.
    if (timerScheduler_ || !party().main->viewConstants().scheduler)
        return;
    // Also marks that the timer runs: a later restart() sees it and leaves the timer alone.
    timerScheduler_ = party().main->viewConstants().scheduler;
    groenVierkantTimer_ =
        timerScheduler_->repeating(GROEN_VIERKANT_INTERVAL_MS, [this] { zetGroenVierkantOpHuidigeSpeler(); });
}

void PartyTurns::setRoom(Room* room)
{
    // The old room is let go of first, so messages from it no longer arrive; a null room only
    // detaches.
    if (room_)
        room_->removeEventListener(ViewConstants::MSG_NEXT_PLAYER_IN_GAME, this);
    room_ = room;
    if (room_)
        room_->addEventListener(ViewConstants::MSG_NEXT_PLAYER_IN_GAME, this,
                                [this](const RoomMessage& message) { msgNextPlayerInGameListener(message); });
}

Room* PartyTurns::room() const
{
    Room* registered = party().main->viewConstants().ROOM;
    return registered ? registered : room_;
}

template <> Game* PartyOf<C_card>::newGame(const QString& mode, int troef)
{
    // May step past the last seat: from 3 it becomes 4, which setCurrentPlayerI and
    // currentPlayer() wrap to 0. After restart() the first game is thus led by seat 1, unless the
    // troel rule below puts the holder of the ace in its place.
    currentPlayerI += 1;
    auto game = std::make_unique<Game>(mode, this);
    if (mode == ViewConstants::MODE_Troel)
        currentPlayerI = seatHoldingAce(troef).value_or(currentPlayerI);
    // The game announces its leader before it is one of the party's games.
    game->setCurrentPlayerI(currentPlayerI);
    games.push_back(std::move(game));
    Player* leader = currentPlayer();
    if (leader && announcesTurns())
        sendNextPlayer(*leader);
    return games.back().get();
}

// Looks through every hand without stopping, so if two seats held such an ace the higher seat
// would be returned; nullopt when nobody holds it.
std::optional<int> PartyTurns::seatHoldingAce(int soort) const
{
    const auto& players = party().players;
    std::optional<int> holder;
    for (std::size_t seat = 0; seat < players.size(); ++seat) {
        if (players[seat] == nullptr)
            continue;
        for (const C_card* card : players[seat]->cards)
            if (card->soort == soort && card->value == ViewConstants::AAS)
                holder = static_cast<int>(seat);
    }
    return holder;
}

Player* PartyTurns::currentPlayer()
{
    const auto& players = party().players;
    if (players.empty())
        return nullptr;
    currentPlayerI = wrapSeat(currentPlayerI);
    return players[static_cast<std::size_t>(currentPlayerI)];
}

bool PartyTurns::announcesTurns() const
{
    return sameText(party().main->selfRole(), ViewConstants::ATT_ROLE_MASTER);
}

QString PartyTurns::selfClientID() const
{
    const Client* self = party().main->viewConstants().SELF;
    return self ? self->getClientID() : QString();
}

void PartyTurns::msgNextPlayerInGameListener(const RoomMessage& message)
{
    if (!announcesTurns())
        return;
    QString made;
    if (const Player* player = party().main->getClientPlayer(message.data.var(1).textIn(made)))
        sendNextPlayer(*player);
}

void PartyTurns::sendNextPlayer(const Player& player)
{
    Room* target = room();
    if (target == nullptr)
        return;
    // Both fields are set on every send, since the kept message still carries those of the
    // previous one.
    nextPlayer_.send(*target, [&](Payload& data) {
        data.var(1) = player.clientID();
        data.var(2) = selfClientID();
    });
}

void PartyTurns::sendTurnChange(Room& room, const Player& player)
{
    turnChange_.send(room, [&](Payload& data) { data.var(1) = player.clientID(); });
}

void PartyTurns::zetGroenVierkantOpHuidigeSpeler()
{
    const Game* game = party().currentGame();
    if (const Player* player = game ? game->currentPlayer() : nullptr)
        party().main->zetGroenVierkant(*player);
}

} // namespace tarvel
