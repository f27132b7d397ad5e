// The table side's series of games: the seats and games that both sides record, and what only
// the table master's party does: whose turn the party is at between games, the turn messages,
// and the green square that keeps following the current player.
#pragma once

#include "base/Constants.h"
#include "base/RecordNames.h"
#include "platform/Scheduler.h"
#include "records/Game.h"
#include "records/KeptMessage.h"
#include "records/PartyOf.h"
#include "records/Player.h"
#include "records/Round.h"

#include <QString>

#include <optional>

namespace tarvel {

class PartyHost;
class Room;
struct RoomMessage;

// The table side's part of a Party: the turn counter, the last trick, and the room and timer
// that tell the turns and move the green square.
class PartyTurns {
public:
    // How often the green square is put back on the current player.
    static constexpr double GROEN_VIERKANT_INTERVAL_MS = 500;

    PartyTurns() = default;
    ~PartyTurns();
    PartyTurns(const PartyTurns&) = delete;
    PartyTurns& operator=(const PartyTurns&) = delete;

    // Keeps the room and listens to it for MSG_NEXT_PLAYER_IN_GAME.
    void setRoom(Room* room);
    // The table's room (the registry's, which is the one given).
    Room* room() const;

    // The seat the party's turn counter names (a counter of 4 becomes 0 first), or nullptr.
    Player* currentPlayer();
    // Whether this side of the table announces turns: only the "MASTER" does.
    bool announcesTurns() const;
    // The human client's identifier, which the table-side messages name as their sender.
    QString selfClientID() const;
    // Tells the room that it is this seat's turn in the game (MSG_NEXT_PLAYER_IN_GAME).
    void sendTurnChange(Room& room, const Player& player);

    // Between games: the next dealer and first seat asked. In a game: the seat that led.
    int currentPlayerI = 0;
    // The last trick won; none at the start of each game.
    Round* laatsteSlag = nullptr;

protected:
    // Part of start(): the counter at seat 0, no last trick, and the green-square timer, which
    // runs for the rest of the run from the first start on.
    void restart();
    // In troel the holder of the trump ace leads.
    std::optional<int> seatHoldingAce(int soort) const;
    void sendNextPlayer(const Player& player);

private:
    // This part is always the base of a Party.
    Party& party();
    const Party& party() const;
    void msgNextPlayerInGameListener(const RoomMessage& message);
    void zetGroenVierkantOpHuidigeSpeler();

    Room* room_ = nullptr;
    // Every turn is told twice, each time with one of these.
    KeptMessage turnChange_{TableVocabulary::MSG_NEXT_PLAYER_IN_GAME};
    KeptMessage nextPlayer_{TableVocabulary::MSG_NEXT_PLAYER};
    platform::Scheduler* timerScheduler_ = nullptr;
    platform::Scheduler::TimerId groenVierkantTimer_ = 0;
};

template <> struct PartySide<C_card> {
    using Game = tarvel::Game;
    using Host = PartyHost;
    using Part = PartyTurns;
};

// Moves the turn counter on (in troel to the holder of the trump ace) and announces the leading
// seat twice. The caller sets the game's trump afterwards.
template <> Game* PartyOf<C_card>::newGame(const QString& mode, int troef);

} // namespace tarvel
