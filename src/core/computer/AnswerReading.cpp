/*
 * Tests a supposed deal against the answers of a bidding round. For each answer the seat's hand is
 * turned into card records and put to the going-along check, and the first contradiction rejects
 * the deal.
 */
#include "computer/AnswerReading.h"

#include "base/Constants.h"
#include "cards/Deck.h"
#include "computer/SeatKnowledge.h"
#include "rules/ComputerBiddingChecks.h"

namespace tarvel {

namespace {
using V = TableVocabulary;
// Two seats going along make the pair: a pass after that says nothing of the hand.
constexpr int MAX_GAANDE_SPELERS = 2;
} // namespace

AnswerReading::AnswerReading(std::vector<GegevenAntwoord> answers, int troef)
    : answers_(std::move(answers)), troef_(troef), deck_(std::make_shared<DeckOf<V_card>>())
{
}

bool AnswerReading::goesAlong(search::CardSet hand) const
{
    rules::V_hand cards;
    for (V_card* kaart : deck_->cardsOrig)
        if (hand & search::bitOf(search::cardOf(*kaart)))
            cards.push_back(kaart);
    return rules::hebIkTroevenEnOfHogeKaartenDifNormal(cards, troef_);
}

bool AnswerReading::fits(const std::array<search::CardSet, search::SEATS>& dealt) const
{
    int ervoor = 0;
    for (const GegevenAntwoord& a : answers_) {
        if (a.seat < 0 || a.seat >= search::SEATS)
            continue;
        const search::CardSet hand = dealt[static_cast<std::size_t>(a.seat)];
        if (a.antwoord == V::TRUE && !goesAlong(hand))
            return false;
        // A pass says something only while fewer than two seats have gone along, so the answers
        // must stand in the order given: after "true", "true", a third seat's "false" fits any
        // hand.
        if (a.antwoord == V::FALSE && ervoor < MAX_GAANDE_SPELERS && goesAlong(hand))
            return false;
        ervoor += a.antwoord == V::TRUE ? 1 : 0;
    }
    return true;
}

} // namespace tarvel
