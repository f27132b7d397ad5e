#include "records/Party.h"

#include "ViewConstants.h"
#include "cards/C_card.h"
#include "records/PartyHost.h"
#include "union/Client.h"
#include "union/Room.h"
#include "union/SharedText.h"

namespace tarvel {

Party::~Party()
{
    if (room_)
        room_->removeEventListener(ViewConstants::MSG_NEXT_PLAYER_IN_GAME, this);
    if (timerScheduler_)
        timerScheduler_->cancel(groenVierkantTimer_);
}

void Party::start()
{
    players = {player1.get(), player2.get(), player3.get(), player4.get()};
    seatIDsDiffer = tarvel::seatIDsDiffer(players);
    currentPlayerI = 0;
    laatsteSlag = nullptr;
    games.clear();
    // One timer for the whole run, even if the party is started again.
    if (timerScheduler_ || !main->viewConstants().scheduler)
        return;
    timerScheduler_ = main->viewConstants().scheduler;
    groenVierkantTimer_ =
        timerScheduler_->repeating(GROEN_VIERKANT_INTERVAL_MS, [this] { zetGroenVierkantOpHuidigeSpeler(); });
}

void Party::setRoom(Room* room)
{
    if (room_)
        room_->removeEventListener(ViewConstants::MSG_NEXT_PLAYER_IN_GAME, this);
    room_ = room;
    if (room_)
        room_->addEventListener(ViewConstants::MSG_NEXT_PLAYER_IN_GAME, this,
                                [this](const RoomMessage& message) { msgNextPlayerInGameListener(message); });
}

Room* Party::room() const
{
    Room* registered = main->viewConstants().ROOM;
    return registered ? registered : room_;
}

Game* Party::newGame(const QString& mode, int troef)
{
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

std::optional<int> Party::seatHoldingAce(int soort) const
{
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

Player* Party::currentPlayer()
{
    if (players.empty())
        return nullptr;
    currentPlayerI = wrapSeat(currentPlayerI);
    return players[static_cast<std::size_t>(currentPlayerI)];
}

bool Party::announcesTurns() const
{
    return sameText(main->selfRole(), ViewConstants::ATT_ROLE_MASTER);
}

QString Party::selfClientID() const
{
    const Client* self = main->viewConstants().SELF;
    return self ? self->getClientID() : QString();
}

void Party::msgNextPlayerInGameListener(const RoomMessage& message)
{
    if (!announcesTurns())
        return;
    QString made;
    if (const Player* player = main->getClientPlayer(message.data.var(1).textIn(made)))
        sendNextPlayer(*player);
}

void Party::sendNextPlayer(const Player& player)
{
    Room* target = room();
    if (target == nullptr)
        return;
    nextPlayer_.send(*target, [&](Payload& data) {
        data.var(1) = player.clientID();
        data.var(2) = selfClientID();
    });
}

void Party::sendTurnChange(Room& room, const Player& player)
{
    turnChange_.send(room, [&](Payload& data) { data.var(1) = player.clientID(); });
}

void Party::zetGroenVierkantOpHuidigeSpeler()
{
    const Game* game = currentGame();
    if (const Player* player = game ? game->currentPlayer() : nullptr)
        main->zetGroenVierkant(*player);
}

} // namespace tarvel
