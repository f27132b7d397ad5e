// The agent's side of the bidding round: it decides at once, from the hand it has just been
// dealt, and answers a moment later.
#include "computer/ComputerPlayerCode.h"

#include "base/V_constants.h"
#include "base/ViewConstants.h"
#include "cards/V_card.h"
#include "computer/HardBidding.h"
#include "computer/SeatKnowledge.h"
#include "rules/ComputerBidding.h"
#include "union/Room.h"
#include "union/SharedText.h"

namespace tarvel {

// Each question counts, whichever seat it is for, so that the first one can fix gever_; only a
// question to this seat goes on to a decision. A Hard seat searches while the delay runs, the
// other levels decide here and only wait to send. Both ways end in stuurAntwoord.
void ComputerPlayerCode::msgVraagGaJeErvoorListener(const RoomMessage& m)
{
    QString made;
    // The first seat asked after a deal is its dealer.
    if (vragenDezeDeal_++ == 0)
        if (const V_Player* gevraagd = getClientPlayer(m.data.var(1).textIn(made)))
            gever_ = gevraagd->i;
    if (!self_ || !sameClientID(m.data.var(1).textIn(made), selfID_))
        return;
    const rules::BiedVraag vraag{m.data.var(2).text(), m.data.var(3).optionalText(), m.data.var(4).text(),
                                 m.data.var(5).text()};
    const int ervoorgaan = context_.iAantalErvoorgaanGeboden ? context_.iAantalErvoorgaanGeboden() : 0;
    // Taken now and compared when the answer is sent: if the epoch was 4 here and is 5 by then,
    // the answer is dropped.
    const Epoch deal = dealEpoch_;
    if (level() == rules::ComputerLevel::Hard) {
        const MoeilijkBieden bieden{vraag, selfI_, gever_, gegeven_, ervoorgaan, context_.vc.huidigeTroef};
        search::CardSet hand = 0;
        for (const V_card* kaart : self_->cards)
            hand |= search::bitOf(search::cardOf(*kaart));
        // Drawn before the work is handed over, since that work may run on another thread; its
        // lambda holds copies and never touches this object.
        const std::uint64_t zaad = zoekZaad();
        // At speed 1, a search of 400 ms is answered after 1000 ms, one of 1500 ms after 1500 ms.
        beslisEnDoe<rules::BiedAntwoord>(
            delay(ANSWER_DELAY), [bieden, hand, zaad] { return moeilijkAntwoord(bieden, hand, zaad); },
            [this, deal](const rules::BiedAntwoord& antwoord) {
                stuurAntwoord(V_constants::MSG_ANTWOORD_GA_JE_ERVOOR, antwoord, deal);
            });
        return;
    }
    const rules::BiedSituatie situatie{level(), ervoorgaan, context_.vc.huidigeTroef};
    const rules::BiedAntwoord antwoord =
        rules::beslisAntwoord(vraag, self_->cards, situatie, *context_.vc.random);
    timers_.singleShot(delay(ANSWER_DELAY), [this, antwoord, deal] {
        stuurAntwoord(V_constants::MSG_ANTWOORD_GA_JE_ERVOOR, antwoord, deal);
    });
}

void ComputerPlayerCode::msgAntwoordGaJeErvoorListener(const RoomMessage& m)
{
    QString made;
    const V_Player* speler = getClientPlayer(m.data.var(5).textIn(made));
    if (!speler)
        return;
    // Order and number matter: moeilijkAntwoord replays these in turn and takes the seats still to
    // answer from their count, so two answers leave one seat after this one.
    gegeven_.push_back({speler->i, m.data.var(1).text(), m.data.var(2).text(), m.data.var(3).toInt(),
                        m.data.var(4).toInt(-1)});
}

void ComputerPlayerCode::stuurAntwoord(const QString& message, const rules::BiedAntwoord& antwoord,
                                       Epoch deal)
{
    // The cards this answer was about have been gathered or dealt again.
    if (deal != dealEpoch_)
        return;
    Room* r = room();
    if (!r)
        return;
    const PayloadValue aantal = antwoord.aantal ? PayloadValue(*antwoord.aantal) : PayloadValue();
    // The order matches what msgAntwoordGaJeErvoorListener reads, with the seat fifth; a missing
    // count still fills its place.
    r->sendMessage(message, {antwoord.antwoord, aantal, antwoord.laatsteKaartSoort, antwoord.soort, selfID_});
}

} // namespace tarvel
