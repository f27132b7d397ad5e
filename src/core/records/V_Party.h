// A computer agent's own model of the party: the four seats and every game begun, built only
// from the room's messages. It does not listen to the room itself.
#pragma once

#include "records/V_Game.h"
#include "records/V_Player.h"

#include <QString>

#include <memory>
#include <vector>

namespace tarvel {

class ComputerPlayerCode;
class Room;

class V_Party {
public:
    explicit V_Party(ComputerPlayerCode* main = nullptr, Room* room = nullptr) : main(main), room(room) {}
    V_Party(const V_Party&) = delete;
    V_Party& operator=(const V_Party&) = delete;

    // Lists the four seats in seat order and forgets every game.
    void start();
    // Appends a game with that contract and trump and returns it.
    V_Game* newGame(const QString& mode, int troef);
    // The last game begun, or nullptr before the first.
    V_Game* currentGame() const { return games.empty() ? nullptr : games.back().get(); }

    std::unique_ptr<V_Player> player1;
    std::unique_ptr<V_Player> player2;
    std::unique_ptr<V_Player> player3;
    std::unique_ptr<V_Player> player4;
    std::vector<V_Player*> players;
    // Set by start(): every seat has a client and no two identifiers are equal.
    bool seatIDsDiffer = false;
    std::vector<std::unique_ptr<V_Game>> games;
    ComputerPlayerCode* main = nullptr;
    Room* room = nullptr;
};

} // namespace tarvel
