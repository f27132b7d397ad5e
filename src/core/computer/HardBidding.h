// The searching computer player's answer in the bidding: every answer the table still allows is
// weighed by the points of the contract it leads to, over deals of the unseen cards that fit the
// answers given so far, and the best is given, with the fields every computer player sends.
#pragma once

#include "computer/AnswerReading.h"
#include "rules/ComputerBidding.h"
#include "search/CardSet.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace tarvel {

struct MoeilijkBieden {
    rules::BiedVraag vraag;
    int seat = 0;
    // The seat asked first, the dealer; the seat after it leads the first trick.
    int dealer = 0;
    std::vector<GegevenAntwoord> eerder;
    int iAantalErvoorgaanGeboden = 0;
    int huidigeTroef = 0;
};

// Reads nothing but what it is given, so that it may run on any thread.
rules::BiedAntwoord moeilijkAntwoord(const MoeilijkBieden& in, search::CardSet hand, std::uint64_t seed);

} // namespace tarvel
