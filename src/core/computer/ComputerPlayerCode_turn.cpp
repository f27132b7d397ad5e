// The agent's turn: a moment to think, the candidate cards, the choice by difficulty and the
// play a moment later. One choice per trick, however often the table names the seat.
#include "computer/ComputerPlayerCode.h"

#include "base/V_constants.h"
#include "base/ViewConstants.h"
#include "cards/Deck.h"
#include "cards/V_card.h"
#include "rules/CardChoice.h"
#include "rules/CardPicks.h"
#include "rules/TurnCandidates.h"
#include "union/Room.h"
#include "union/SharedText.h"

#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace tarvel {

namespace {
// Refills the list in place, so that a decision does not allocate once the lists have grown.
void setSeatIDs(std::vector<QString>& ids, const V_Team& team)
{
    ids.clear();
    for (const V_Player* p : team.players)
        ids.push_back(p ? p->clientID() : QString());
}
} // namespace

void ComputerPlayerCode::msgNextPlayerListener(const RoomMessage& m)
{
    V_Game* game = v_constantsParty ? v_constantsParty->currentGame() : nullptr;
    const V_Round* slag = game ? game->currentRound() : nullptr;
    if (!slag)
        return;
    // Every agent draws its thinking time, whoever's turn it is: the draws follow one another.
    const double trekking = context_.vc.random->next();
    QString made;
    if (selfID_.isEmpty() || !sameClientID(m.data.var(1).textIn(made), selfID_))
        return;
    double denktijd = std::floor(THINKING_TIME_MIN + trekking * THINKING_TIME_RANDOM);
    if (slag->cards.empty())
        denktijd += LEAD_EXTRA_THINKING;
    const Epoch epoch = gameEpoch_;
    // The seat named is this one: the agent's own identifier stands for it.
    timers_.singleShot(delay(denktijd), [this, epoch] { nextPlayer(selfID_, epoch); });
}

void ComputerPlayerCode::nextPlayer(const QString& sPlayerID, Epoch game)
{
    if (!sameClientID(sPlayerID, selfID_) || !self_ || game != gameEpoch_)
        return;
    V_Game* spel = v_constantsParty->currentGame();
    V_Round* slag = spel ? spel->currentRound() : nullptr;
    if (!slag || slag->played)
        return;
    const bool eersteSlag = spel->rounds.size() == 1;
    rules::kandidaten(self_->cards, slag->cards, eersteSlag, spel->mode, spel->troef, kandidaten_);
    const double speelVertraging = PLAY_DELAY + (eersteSlag ? FIRST_TRICK_EXTRA_PLAY_DELAY : 0);
    slag->played = true;
    if (level() == rules::ComputerLevel::Hard && !kandidaten_.empty()) {
        zoekKaart(*spel, speelVertraging, game);
        return;
    }
    V_card* kaart = kiesKaart(kandidaten_, *spel);
    if (!kaart || !context_.v.deck)
        return;
    const std::uint32_t deckIndex = kaart->deckIndex;
    timers_.singleShot(delay(speelVertraging), [this, deckIndex, game] { legSKaart(deckIndex, game); });
}

V_card* ComputerPlayerCode::kiesKaart(const rules::V_hand& kandidaten, const V_Game& game)
{
    if (level() == rules::ComputerLevel::Easy)
        return rules::willekeurigeKaart(kandidaten, *context_.vc.random);
    // A difficulty the agent does not know still plays, or the table would wait on this seat.
    return kandidaten.empty()
               ? nullptr
               : rules::kiesKaartNormalDifficulty(kandidaten, spelSituatie(game), *context_.vc.random);
}

const rules::SpelSituatie& ComputerPlayerCode::spelSituatie(const V_Game& game)
{
    rules::SpelSituatie& s = situatie_;
    s.hand = self_->cards;
    s.slag.clear();
    if (const V_Round* slag = game.currentRound())
        for (V_card* kaart : slag->cards)
            s.slag.push_back({kaart, kaart->owner ? kaart->owner->clientID() : QString()});
    s.troef = game.troef;
    s.eersteSlag = game.rounds.size() == 1;
    // The contract and the sides are set when a game begins, which moves the game's epoch on:
    // within one game they are copied once.
    if (!situatieGame_ || *situatieGame_ != gameEpoch_) {
        s.mode = game.mode;
        for (std::size_t t = 0; t < s.teams.size(); ++t) {
            if (t < game.teams.size())
                setSeatIDs(s.teams[t], game.teams[t]);
            else
                s.teams[t].clear();
        }
        s.selfID = selfID_;
        situatieGame_ = gameEpoch_;
    }
    return s;
}

void ComputerPlayerCode::legSKaart(std::uint32_t deckIndex, Epoch game)
{
    if (game != gameEpoch_ || !self_ || !context_.v.deck || deckIndex >= context_.v.deck->cardsOrig.size())
        return;
    V_card* kaart = context_.v.deck->cardsOrig[deckIndex];
    // The game this card was chosen in was closed by a new deal, or the card has left the hand.
    if (std::find(self_->cards.begin(), self_->cards.end(), kaart) == self_->cards.end())
        return;
    V_Game* spel = v_constantsParty->currentGame();
    const V_Round* slag = spel ? spel->currentRound() : nullptr;
    Room* r = room();
    if (!slag || !r)
        return;
    const int n = static_cast<int>(slag->cards.size());
    r->sendMessage(V_constants::MSG_PLAY_CARD,
                   {kaart->naam, LANDING_X + LANDING_STEP * n, LANDING_Y + LANDING_STEP * n, selfID_});
}

} // namespace tarvel
