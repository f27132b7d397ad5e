// A computer agent's own model of the party: the four seats and every game begun, built only
// from the room's messages. It does not listen to the room itself, and it keeps no turn count:
// the agent takes its turns from the messages.
#pragma once

#include "base/RecordNames.h"
#include "records/PartyOf.h"
#include "records/Player.h"
#include "records/V_Game.h"

#include <QString>

namespace tarvel {

class ComputerPlayerCode;

// The computer side's part of a V_Party: nothing.
struct NoPartyPart {
protected:
    void restart() {}
};

template <> struct PartySide<V_card> {
    using Game = V_Game;
    using Host = ComputerPlayerCode;
    using Part = NoPartyPart;
};

// Appends a game with that contract and trump and returns it.
template <> V_Game* PartyOf<V_card>::newGame(const QString& mode, int troef);

} // namespace tarvel
