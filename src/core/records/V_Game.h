// The computer side's record of one game: its contract, trump, the two sides and its tricks.
#pragma once

#include "base/RecordNames.h"
#include "records/Round.h"
#include "records/Team.h"

#include <QString>

#include <utility>

namespace tarvel {

class V_Game {
public:
    V_Game(QString mode, V_Party* party) : mode(std::move(mode)), party(party) {}
    V_Game(const V_Game&) = delete;
    V_Game& operator=(const V_Game&) = delete;

    // Appends an empty trick and returns it; a game that holds its thirteen tricks takes no
    // more (nullptr).
    V_Round* newRound();
    // The trick in progress, or nullptr before the first one.
    V_Round* currentRound() { return rounds.empty() ? nullptr : &rounds.back(); }
    const V_Round* currentRound() const { return rounds.empty() ? nullptr : &rounds.back(); }

    QString mode;
    int troef = 0;
    // Index 0 is the side that made the contract, index 1 the other side.
    InlineList<V_Team, TEAMS_PER_GAME> teams;
    // Kept inside the game, as every agent's model makes a game's tricks one by one.
    InlineList<V_Round, MAX_ROUNDS> rounds;
    V_Party* party = nullptr;
};

} // namespace tarvel
