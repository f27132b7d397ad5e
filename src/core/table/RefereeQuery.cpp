/*
 * Translates the records of party, game, trick and hand into the plain values that the rules work
 * with, and asks the rules for a verdict. refereeInput() gathers everything for one card, and the
 * other two queries build on it. Nothing in the records is changed.
 */
#include "table/RefereeQuery.h"

#include "cards/C_card.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"

namespace tarvel {

std::vector<rules::SuitValue> suitValuesOf(const std::vector<C_card*>& cards)
{
    std::vector<rules::SuitValue> values;
    values.reserve(cards.size());
    for (const C_card* card : cards)
        values.push_back({card->soort, card->value});
    return values;
}

rules::RefereeInput refereeInput(const Party* party, const Player* self, const C_card& card)
{
    rules::RefereeInput in;
    in.card = {card.soort, card.value};
    in.cardIsOwn = card.owner != nullptr && card.owner == self;
    const Game* game = party != nullptr ? party->currentGame() : nullptr;
    // Without a game the remaining fields keep their defaults, and gameExists is not set.
    if (game == nullptr)
        return in;
    in.gameExists = true;
    in.gameClosed = game->gameAfgesloten;
    in.mode = game->mode;
    in.troef = game->troef();
    in.firstTrick = game->rounds.size() == 1;
    // The first card laid in the trick sets the suit; with no card on the table ledSuit keeps its
    // default.
    if (const Round* trick = game->currentRound(); trick != nullptr && !trick->cards.empty())
        in.ledSuit = trick->cards.front()->soort;
    in.ownersTurn = card.owner != nullptr && card.owner == game->currentPlayer();
    // The suits counted are those of the card's owner, who need not be self.
    if (card.owner != nullptr)
        for (const C_card* held : card.owner->cards)
            in.ownerHand.add(held->soort);
    return in;
}

bool refereeAccepts(const Party& party, const Player* self, const C_card& card)
{
    return rules::mayPlay(refereeInput(&party, self, card));
}

// The table, the trick and the hand are the same for every card asked about: only the card
// changes.
std::vector<C_card*> acceptedCards(const Party& party, const Player& self)
{
    std::vector<C_card*> accepted;
    // front() below needs at least one card.
    if (self.cards.empty())
        return accepted;
    accepted.reserve(self.cards.size());
    // Ownership and turn are worked out from the first card alone, which relies on the whole hand
    // having one owner.
    rules::RefereeInput in = refereeInput(&party, &self, *self.cards.front());
    for (C_card* card : self.cards) {
        if (card == nullptr)
            continue;
        in.card = {card->soort, card->value};
        if (rules::mayPlay(in))
            accepted.push_back(card);
    }
    return accepted;
}

} // namespace tarvel
