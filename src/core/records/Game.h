// The table side's record of one game: its contract, trump, sides, tricks and whose turn it
// is. Setting the trump or the turn tells the room, which drives the computer players.
#pragma once

#include "base/RecordNames.h"
#include "records/Round.h"
#include "records/Team.h"

#include <QString>

#include <memory>
#include <vector>

namespace tarvel {

class Game {
public:
    Game(QString mode, Party* party) : mode(std::move(mode)), party(party) { rounds.reserve(MAX_ROUNDS); }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    int troef() const { return troef_; }
    // Stores the suit and sends MSG_TROEF_SET, whatever the human's role.
    void setTroef(int soort);

    int currentPlayerI() const { return _currentPlayerI; }
    // Stores the seat (wrapping past seat 3 to seat 0) and announces the turn.
    void setCurrentPlayerI(int seat);
    // Moves the turn to the next seat, announces it and returns that seat.
    Player* nextPlayer();
    // The seat whose turn it is, or nullptr while the party has no seats.
    Player* currentPlayer() const;

    // Begins a new trick and returns it.
    Round* newRound();
    // The trick being played, or nullptr before the first.
    Round* currentRound() const { return rounds.empty() ? nullptr : rounds.back().get(); }

    QString mode;
    // Index 0 is the side that made the contract, index 1 the other side.
    InlineList<Team, TEAMS_PER_GAME> teams;
    std::vector<std::unique_ptr<Round>> rounds;
    Party* party = nullptr;
    // Closed at its end or when the cards are dealt again.
    bool gameAfgesloten = false;

private:
    void announceTurn();

    int troef_ = 0;
    int _currentPlayerI = 0;
};

} // namespace tarvel
