// The agent's side of the bidding round: it decides at once, from the hand it has just been
// dealt, and answers a moment later.
#include "computer/ComputerPlayerCode.h"

#include "base/V_constants.h"
#include "base/ViewConstants.h"
#include "rules/ComputerBidding.h"
#include "union/Room.h"
#include "union/SharedText.h"

namespace tarvel {

void ComputerPlayerCode::msgVraagGaJeErvoorListener(const RoomMessage& m)
{
    QString made;
    if (!self_ || !sameClientID(m.data.var(1).textIn(made), selfID_))
        return;
    const rules::BiedVraag vraag{m.data.var(2).text(), m.data.var(3).optionalText(), m.data.var(4).text(),
                                 m.data.var(5).text()};
    // The searching player bids as the normal one until it weighs its answers itself.
    const rules::ComputerLevel niveau =
        level() == rules::ComputerLevel::Hard ? rules::ComputerLevel::Normal : level();
    const rules::BiedSituatie situatie{
        niveau, context_.iAantalErvoorgaanGeboden ? context_.iAantalErvoorgaanGeboden() : 0,
        context_.vc.huidigeTroef};
    const rules::BiedAntwoord antwoord =
        rules::beslisAntwoord(vraag, self_->cards, situatie, *context_.vc.random);
    const Epoch deal = dealEpoch_;
    timers_.singleShot(delay(ANSWER_DELAY), [this, antwoord, deal] {
        stuurAntwoord(V_constants::MSG_ANTWOORD_GA_JE_ERVOOR, antwoord, deal);
    });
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
    r->sendMessage(message, {antwoord.antwoord, aantal, antwoord.laatsteKaartSoort, antwoord.soort, selfID_});
}

} // namespace tarvel
