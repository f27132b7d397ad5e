// The computer side's record of one game: its contract, trump, the two sides and its tricks.
#pragma once

#include "records/Round.h"
#include "records/Team.h"

#include <QString>

#include <memory>
#include <vector>

namespace tarvel {

class V_Party;

class V_Game {
public:
    V_Game(QString mode, V_Party* party) : mode(std::move(mode)), party(party) { rounds.reserve(MAX_ROUNDS); }
    V_Game(const V_Game&) = delete;
    V_Game& operator=(const V_Game&) = delete;

    // Appends an empty trick and returns it.
    V_Round* newRound();
    // The trick in progress, or nullptr before the first one.
    V_Round* currentRound() const;

    QString mode;
    int troef = 0;
    // Index 0 is the side that made the contract, index 1 the other side.
    std::vector<V_Team> teams;
    std::vector<std::unique_ptr<V_Round>> rounds;
    V_Party* party = nullptr;
};

}  // namespace tarvel
