// What the answers of a bidding round say of the hands that gave them, read as the computer
// players bid: "true" came from a hand the going-along check holds for, a pass where "true" was
// still open from one it does not. Holds cards of its own, so a search may read it on any thread.
#pragma once

#include "search/CardSet.h"
#include "search/Contract.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace tarvel {

template <typename Card> class DeckOf;
struct V_card;

// An answer given in the round, as the room carried it.
struct GegevenAntwoord {
    int seat = -1;
    QString antwoord;
    QString aantal;
    int laatsteKaartSoort = 0;
    int soort = -1;
};

class AnswerReading {
public:
    // `troef` is the trump shown on the table while the answers were given.
    AnswerReading(std::vector<GegevenAntwoord> answers, int troef);

    // Whether the going-along check holds for this hand.
    bool goesAlong(search::CardSet hand) const;
    // Whether the hands as they were dealt fit every answer.
    bool fits(const std::array<search::CardSet, search::SEATS>& dealt) const;

private:
    std::vector<GegevenAntwoord> answers_;
    int troef_;
    std::shared_ptr<DeckOf<V_card>> deck_;
};

} // namespace tarvel
