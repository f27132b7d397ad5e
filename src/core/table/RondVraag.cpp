/*
 * Runs the bidding as an exchange of room messages: stelvraag() sends a question, the listener
 * takes in the answer and either asks the next seat or closes the round. The declaring side, the
 * highest bid and the number of questions asked carry over from one answer to the next, and a
 * troel found at construction fills the first two before anyone is asked. Closing leaves the
 * verdict to the rules and sends out either a new game or the gathering of the cards.
 */
#include "table/RondVraag.h"

#include "base/ViewConstants.h"
#include "cards/C_card.h"
#include "cards/Deck.h"
#include "records/Party.h"
#include "records/Player.h"
#include "rules/LogPhrases.h"
#include "rules/NumberTexts.h"
#include "union/Room.h"

#include <array>

namespace tarvel {

namespace {
using V = ViewConstants;
}

RondVraag::RondVraag(Party& party, Room& room, const Deck& deck, Host& host, const QString& slaatsteCard)
    : party_(party), room_(room), host_(host), laatsteKaart_(deck.find(slaatsteCard))
{
    // Only where the aces are tells a troel: the hands are given to it with their aces alone.
    std::array<std::vector<rules::SuitValue>, 4> hands;
    for (std::size_t seat = 0; seat < hands.size() && seat < party_.players.size(); ++seat)
        if (const Player* player = party_.players[seat])
            for (const C_card* card : player->cards)
                if (card->value == V::AAS)
                    hands[seat].push_back({card->soort, card->value});
    troel_ = rules::vindTroel(hands);
    if (troel_) {
        // Both partners of a troel are on the declaring side from the outset, so the first
        // question already carries this bid.
        team1_ = {troel_->aasSpeler, troel_->drieAzenSpeler};
        hoogsteModeGeboden_ = V::MODE_Troel;
    }
    startSpelerI_ = huidigeSpelerI_ = wrapSeat(party_.currentPlayerI);
}

RondVraag::~RondVraag()
{
    destroy();
}

void RondVraag::start()
{
    // A round that is running or closed cannot be started again, which also keeps the listener
    // from being added twice.
    if (listening_ || closed_)
        return;
    listening_ = true;
    room_.addEventListener(V::MSG_ANTWOORD_GA_JE_ERVOOR, this,
                           [this](const RoomMessage& message) { msgAntwoordGaJeErvoorListener(message); });
    aantalKeerMeegaanGesteld_ = 0;
    stelvraag();
}

void RondVraag::destroy()
{
    // The listener captures this, so it has to be gone before the object is; the destructor comes
    // through here too. The check makes a second call harmless.
    if (listening_)
        room_.removeEventListener(V::MSG_ANTWOORD_GA_JE_ERVOOR, this);
    listening_ = false;
}

int RondVraag::giveTeamNr(const Player* player) const
{
    if (player == nullptr)
        return 1;
    // Players are matched by client ID, not by pointer. A null player or an empty seat counts as
    // the other side.
    for (int seat : team1_) {
        const Player* member = seatPlayer(seat);
        if (member != nullptr && member->clientID() == player->clientID())
            return 0;
    }
    return 1;
}

void RondVraag::stelvraag()
{
    if (aantalKeerMeegaanGesteld_ >= VRAGEN)
        return;
    const Player* asked = seatPlayer(huidigeSpelerI_);
    if (asked == nullptr)
        return;
    // Counted before the question goes out, so an answer that arrives during the dispatch already
    // finds the right number.
    ++aantalKeerMeegaanGesteld_;
    RoomMessage question{V::MSG_VRAAG_GA_JE_ERVOOR, {}};
    question.data.var(1) = asked->clientID();
    question.data.var(2) = hoogsteModeGeboden_;
    // Without a number in the highest bid, var 3 is left unset.
    if (hoogsteAantalTroevenGeboden_)
        question.data.var(3) = *hoogsteAantalTroevenGeboden_;
    question.data.var(4) = rules::numberText(laatsteKaartSoort());
    question.data.var(5) = rules::numberText(troefSoortgeboden_);
    room_.dispatchEvent(question);
}

const Player* RondVraag::seatPlayer(int seat) const
{
    if (seat < 0 || static_cast<std::size_t>(seat) >= party_.players.size())
        return nullptr;
    return party_.players[static_cast<std::size_t>(seat)];
}

int RondVraag::seatOf(const QString& clientId) const
{
    for (std::size_t seat = 0; seat < party_.players.size(); ++seat)
        if (party_.players[seat] != nullptr && party_.players[seat]->clientID() == clientId)
            return static_cast<int>(seat);
    return -1;
}

int RondVraag::laatsteKaartSoort() const
{
    return laatsteKaart_ != nullptr ? laatsteKaart_->soort : V::GEEN_TROEF;
}

void RondVraag::msgAntwoordGaJeErvoorListener(const RoomMessage& message)
{
    // listening_ stays true after the round closes until destroy() is called, so closed_ is what
    // turns away a late answer.
    if (!listening_ || closed_)
        return;
    const QString antwoord = message.data.var(1).text();
    const int seat = seatOf(message.data.var(5).text());
    // An answer from a seat that is not at this table counts as asked but changes nothing.
    if (seat >= 0) {
        troefSoortgeboden_ = message.data.var(4).toInt(-1);
        // An answer other than FALSE becomes the highest bid without a comparison here. Its var 2
        // replaces the earlier number, or clears it when the answer brings none.
        if (antwoord != V::FALSE) {
            hoogsteModeGeboden_ = antwoord;
            hoogsteAantalTroevenGeboden_ = message.data.var(2).optionalText();
        }
        team1_ = rules::werkKantBij(team1_, antwoord, seat, troel_);
    }
    // With seat 2 asked first, the questions go to 2, 3, 0 and 1; the fourth answer finds the
    // count at 4 and closes the round.
    if (aantalKeerMeegaanGesteld_ < VRAGEN) {
        huidigeSpelerI_ = wrapSeat(huidigeSpelerI_ + 1);
        stelvraag();
        return;
    }
    // The last answer's own suits go into the verdict. When var 3 has no usable number the suit of
    // the last dealt card stands in, and for var 4 it is -1.
    sluitAf({message.data.var(3).toInt(laatsteKaartSoort()), message.data.var(4).toInt(-1)});
}

void RondVraag::sluitAf(rules::VierdeAntwoord vierde)
{
    // Set before anything is sent, so an answer that comes in during the dispatches below is
    // ignored.
    closed_ = true;
    const auto uitslag =
        rules::sluitRondeAf(team1_.size(), hoogsteModeGeboden_, laatsteKaartSoort(), vierde, troel_);
    switch (uitslag.afsluiting) {
    case rules::Afsluiting::NieuwSpel:
        stuurNieuwSpel(uitslag);
        return;
    case rules::Afsluiting::Ongeldig:
        // The log line comes before the gathering; after it an invalid contract ends the same way
        // as a round of passes.
        host_.printLog(rules::GEEN_GELDIG_SPEL, true);
        allePas();
        return;
    case rules::Afsluiting::AllePas:
        allePas();
        return;
    }
}

void RondVraag::stuurNieuwSpel(const rules::RondeUitslag& uitslag)
{
    RoomMessage message{V::MSG_NEW_GAME, {}};
    message.data.var(1) = uitslag.mode;
    message.data.var(2) = uitslag.troef;
    // Vars 3 to 6 hold the side of seats 0 to 3: with seats 0 and 2 declaring they read 0, 1, 0,
    // 1.
    for (int seat = 0; seat < 4; ++seat)
        message.data.var(3 + seat) = giveTeamNr(seatPlayer(seat));
    message.data.var(7) = uitslag.startSpeler;
    if (hoogsteAantalTroevenGeboden_)
        message.data.var(8) = *hoogsteAantalTroevenGeboden_;
    room_.dispatchEvent(message);
}

void RondVraag::allePas()
{
    // The gathering is announced before the host is asked for the deal buttons, so the new deal is
    // offered only after that message has gone out.
    room_.dispatchEvent(RoomMessage{V::MSG_KAARTEN_TERUG_BIJEEN, {}});
    host_.sendMsgShowDealButtons();
}

} // namespace tarvel
