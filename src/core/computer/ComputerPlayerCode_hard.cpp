// The searching agent's choice of a card: what the seat knows goes to the search, whose card is
// played only if the table's referee would take it from this hand now.
#include "computer/ComputerPlayerCode.h"

#include "base/V_constants.h"
#include "base/ViewConstants.h"
#include "cards/Deck.h"
#include "cards/V_card.h"
#include "computer/AnswerReading.h"
#include "computer/DecisionRunner.h"
#include "computer/SeatKnowledge.h"
#include "rules/Referee.h"
#include "search/CardSearch.h"

#include "platform/Random.h"

#include <cmath>

namespace tarvel {

namespace {

// The cards of the hand the table's referee accepts in this turn.
search::CardSet refereeCards(const rules::V_hand& hand, const V_Round& slag, bool eersteSlag,
                             const V_Game& game)
{
    rules::RefereeInput in;
    in.gameExists = true;
    in.mode = game.mode;
    in.troef = game.troef;
    in.firstTrick = eersteSlag;
    if (!slag.cards.empty())
        in.ledSuit = slag.cards.front()->soort;
    in.cardIsOwn = true;
    in.ownersTurn = true;
    for (const V_card* kaart : hand)
        in.ownerHand.add(kaart->soort);
    search::CardSet allowed = 0;
    for (const V_card* kaart : hand) {
        in.card = {kaart->soort, kaart->value};
        if (rules::mayPlay(in))
            allowed |= search::bitOf(search::cardOf(*kaart));
    }
    return allowed;
}

} // namespace

std::uint64_t ComputerPlayerCode::zoekZaad()
{
    // 53 bits from one draw, so that the search's own draws follow from the table's.
    constexpr double SEED_RANGE = 9007199254740992.0; // 2^53
    return static_cast<std::uint64_t>(std::floor(context_.vc.random->next() * SEED_RANGE));
}

void ComputerPlayerCode::runDecision(std::function<void()> work, std::function<void()> done)
{
    if (context_.runner) {
        context_.runner->run(std::move(work), std::move(done));
        return;
    }
    work();
    done();
}

void ComputerPlayerCode::zoekKaart(const V_Game& game, double vertraging, Epoch epoch)
{
    const V_Round* slag = game.currentRound();
    if (!context_.v.deck || !slag)
        return;
    search::CardSet allowed = 0;
    for (const V_card* kaart : kandidaten_)
        allowed |= search::bitOf(search::cardOf(*kaart));
    // The candidates are the referee's cards; a hand the referee leaves nothing keeps them all.
    const search::CardSet referee = refereeCards(self_->cards, *slag, game.rounds.size() == 1, game);
    if ((allowed & referee) != 0)
        allowed &= referee;
    search::Knowledge kennis = seatKnowledge(game, *self_, *context_.v.deck, aantalGeboden_);
    // The hands as they were dealt fit the answers of the round, read as the computers bid.
    if (!gegeven_.empty()) {
        const AnswerReading lezing(gegeven_, gegeven_.front().laatsteKaartSoort);
        std::array<search::CardSet, search::SEATS> gespeeld{};
        for (int s = 0; s < search::SEATS; ++s)
            gespeeld[static_cast<std::size_t>(s)] = kennis.hints[static_cast<std::size_t>(s)].played;
        kennis.fits = [lezing, gespeeld](const search::Position& world) {
            std::array<search::CardSet, search::SEATS> gedeeld{};
            for (std::size_t s = 0; s < gedeeld.size(); ++s)
                gedeeld[s] = world.hands[s] | gespeeld[s];
            return lezing.fits(gedeeld);
        };
    }
    const std::uint64_t zaad = zoekZaad();
    const search::Card eerste = search::lowestOf(allowed);
    beslisEnDoe<search::Card>(
        delay(vertraging),
        [kennis, allowed, zaad, eerste] {
            const search::Card kaart = search::chooseCard(kennis, allowed, zaad).card;
            return kaart != search::NO_CARD ? kaart : eerste;
        },
        [this, epoch](search::Card kaart) { legGezochteKaart(kaart, epoch); });
}

void ComputerPlayerCode::legGezochteKaart(search::Card kaart, Epoch game)
{
    if (!context_.v.deck)
        return;
    for (const V_card* record : context_.v.deck->cardsOrig)
        if (search::cardOf(*record) == kaart)
            legSKaart(record->deckIndex, game);
}

} // namespace tarvel
