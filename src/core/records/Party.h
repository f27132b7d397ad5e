// The table side's series of games: the four seats, every game begun, whose turn the party is
// at between games, and the green square that keeps following the current player.
#pragma once

#include "Constants.h"
#include "records/Game.h"
#include "records/KeptMessage.h"
#include "records/Player.h"
#include "records/Round.h"
#include "platform/Scheduler.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tarvel {

class PartyHost;
class Room;
struct RoomMessage;

class Party {
public:
    // How often the green square is put back on the current player.
    static constexpr double GROEN_VIERKANT_INTERVAL_MS = 500;

    explicit Party(PartyHost& main) : main(&main) {}
    ~Party();
    Party(const Party&) = delete;
    Party& operator=(const Party&) = delete;

    // Lists the seats in seat order, resets the turn counter, forgets every game and starts
    // the green-square timer for the rest of the run.
    void start();

    // Keeps the room and listens to it for MSG_NEXT_PLAYER_IN_GAME.
    void setRoom(Room* room);
    // The table's room (the registry's, which is the one given).
    Room* room() const;

    // Begins a game under that contract; troef finds the troel leader (the holder of its ace).
    // Announces the leading seat twice. The caller sets the game's trump afterwards.
    Game* newGame(const QString& mode, int troef);
    // The seat the party's turn counter names (a counter of 4 becomes 0 first), or nullptr.
    Player* currentPlayer();
    // The last game begun, or nullptr before the first.
    Game* currentGame() const { return games.empty() ? nullptr : games.back().get(); }

    // Whether this side of the table announces turns: only the "MASTER" does.
    bool announcesTurns() const;
    // The human client's identifier, which the table-side messages name as their sender.
    QString selfClientID() const;
    // Tells the room that it is this seat's turn in the game (MSG_NEXT_PLAYER_IN_GAME).
    void sendTurnChange(Room& room, const Player& player);

    std::unique_ptr<Player> player1;
    std::unique_ptr<Player> player2;
    std::unique_ptr<Player> player3;
    std::unique_ptr<Player> player4;
    std::vector<Player*> players;
    // Set by start(): every seat has a client and no two identifiers are equal.
    bool seatIDsDiffer = false;
    // Between games: the next dealer and first seat asked. In a game: the seat that led.
    int currentPlayerI = 0;
    std::vector<std::unique_ptr<Game>> games;
    // The last trick won; none at the start of each game.
    Round* laatsteSlag = nullptr;
    PartyHost* main = nullptr;

private:
    // In troel the holder of the trump ace leads.
    std::optional<int> seatHoldingAce(int soort) const;
    void msgNextPlayerInGameListener(const RoomMessage& message);
    void sendNextPlayer(const Player& player);
    void zetGroenVierkantOpHuidigeSpeler();

    Room* room_ = nullptr;
    // Every turn is told twice, each time with one of these.
    KeptMessage turnChange_{TableVocabulary::MSG_NEXT_PLAYER_IN_GAME};
    KeptMessage nextPlayer_{TableVocabulary::MSG_NEXT_PLAYER};
    platform::Scheduler* timerScheduler_ = nullptr;
    platform::Scheduler::TimerId groenVierkantTimer_ = 0;
};

} // namespace tarvel
