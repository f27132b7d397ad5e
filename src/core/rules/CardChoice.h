// The card a computer player plays at the normal difficulty: lead high, follow to win or duck,
// trump or discard when void, dump or duck in miserie, and a random card when no rule decides.
#pragma once

#include "rules/V_hand.h"

#include <QString>

#include <array>
#include <vector>

namespace platform {
class Random;
}

namespace tarvel::rules {

// A card on the table with the client identifier of the seat that played it.
struct GespeeldeKaart {
    V_card* kaart = nullptr;
    QString spelerID;
};

// What the choice looks at: its own hand, the trick in progress and the current game.
struct SpelSituatie {
    V_hand hand;
    std::vector<GespeeldeKaart> slag;
    QString mode;
    int troef = 0;
    // The game is in its first trick.
    bool eersteSlag = false;
    // Client identifiers of both sides; index 0 made the contract.
    std::array<std::vector<QString>, 2> teams;
    QString selfID;

    const std::vector<QString>& eigenTeam() const;
    const std::vector<QString>& tegenTeam() const;
    V_hand slagKaarten() const;
    bool isMiserie() const;
};

// W: the card that wins the trick so far; none for an empty trick.
const GespeeldeKaart* getWinnendeKaartNormaleGameplay(const SpelSituatie& s);
bool isWinnendeKaart(const GespeeldeKaart& kaart, const SpelSituatie& s);
bool cardVanZelfdeTeam(const GespeeldeKaart& kaart, const std::vector<QString>& team);
// P: the own side wins the trick; below a jack an even chance (one draw) says it does not.
bool checkOfMaatAlHeeftGewonnenNormalGamePlay(const SpelSituatie& s, platform::Random& random);
// O: someone of the other side has played to the trick.
bool checkOfTegenspelerAlHeeftGespeeld(const SpelSituatie& s);
// A partner of the defence is already above the miserie player's card of the suit led.
bool checkOfMaatAlHeeftVerlorenMiserie(const SpelSituatie& s);

// K is the non-empty candidate set of the turn, in hand order.
V_card* kiesKaartNormalDifficulty(const V_hand& kandidaten, const SpelSituatie& s, platform::Random& random);

} // namespace tarvel::rules
