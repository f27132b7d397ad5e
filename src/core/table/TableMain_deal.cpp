// Dealing: who deals, the deal itself (troel test, cut, 4-4-5, sorting, the deal messages),
// each dealt card flying to its seat, the last card and the provisional trump.
#include "table/TableMain.h"

#include "ViewConstants.h"
#include "cards/C_card.h"
#include "cards/Deck.h"
#include "platform/Tweener.h"
#include "records/Party.h"
#include "records/Player.h"
#include "rules/DealRules.h"
#include "rules/LogPhrases.h"
#include "rules/NumberTexts.h"
#include "rules/TableLayout.h"
#include "table/RefereeQuery.h"
#include "ui/PopUpManager.h"
#include "ui/PopupDeal.h"
#include "union/Room.h"

namespace tarvel {

namespace {
using V = ViewConstants;

// Gives the picture name for a suit. A value outside the four suits gives nullptr, and
// setTroefSymbolSilent then leaves the trump symbol empty.
const char* bigSuitTexture(int soort)
{
    switch (soort) {
    case V::SCHOPPEN:
        return "schoppenBig";
    case V::KLAVEREN:
        return "klaverenBig";
    case V::RUITEN:
        return "ruitenBig";
    case V::HARTEN:
        return "hartenBig";
    default:
        return nullptr;
    }
}
} // namespace

// Only a table whose own seat has the master role sends the request. The dealer is the party's
// current player; without one nothing goes out.
void TableMain::sendMsgShowDealButtons()
{
    if (selfRole() != V::ATT_ROLE_MASTER || !party_)
        return;
    const Player* dealer = party_->currentPlayer();
    if (dealer == nullptr)
        return;
    RoomMessage message{V::MSG_SHOW_DEAL_BUTTON, {}};
    message.data.var(1) = dealer->clientID();
    room_->dispatchEvent(message);
}

void TableMain::msgShowDealButtons(const RoomMessage& message)
{
    const QString dealerID = message.data.var(1).text();
    // Numbers the deal requests. dealMetCoupe copies this number into gedeeldVoorVerzoek_, so
    // msgComputerDeal can tell a request already answered from an open one.
    ++dealVerzoek_;
    zetGroenVierkant(dealerID);
    // The deal dialog opens only when the dealer is this table's own player.
    if (dealerID == selfID_ && popupManager_) {
        popUpDeal_ = popupManager_->addPopUp(std::make_unique<PopupDeal>(vc_, *popupManager_, *this));
        centerPopup(popUpDeal_);
    }
    // dealMetCoupe looks the dealer up by this ID, so it must be set before a deal is made.
    vc_.sDealerID = dealerID;
}

void TableMain::deal()
{
    // With the dialog open its slider gives the cut; without it the fixed first cut for the
    // computer is used.
    dealMetCoupe(popUpDeal_ ? popUpDeal_->sliderCoupeer() : rules::COMPUTER_CUT_FIRST);
}

void TableMain::dealMetCoupe(int coupe)
{
    Deck& deck = *deck_;
    const Player* dealer = getClientPlayer(vc_.sDealerID);
    // Only a whole pile can be dealt; a second deal for the same request finds none.
    if (!party_ || dealer == nullptr || deck.cards.size() != static_cast<std::size_t>(rules::DEAL_CARDS))
        return;
    // Marked as answered before any card message goes out, so a repeated computer request for the
    // same deal is dropped.
    gedeeldVoorVerzoek_ = dealVerzoek_;
    // Delayed steps that captured the old number now do nothing, such as putting a refused card
    // back or moving the gathered pile to the middle.
    ++tafelEpoch_;
    // Shuffles again as long as this pile would give a troel and the random draw lies above
    // TROEL_KANS; a draw at or below it lets the troel stand. The pile is not cut yet at this
    // point, so the test takes the cut and the dealer's seat along.
    while (rules::testDealTroel(suitValuesOf(deck.cards), coupe, dealer->i) &&
           vc_.random->next() > rules::TROEL_KANS)
        rules::schudden(deck.cards, *vc_.random);
    rules::coupeer(deck.cards, coupe);
    auto hands = rules::dealHands(deck.cards, dealer->i);
    // Taken after the cut and before the pile is cleared; once the hands are sorted, the order in
    // which the cards were dealt can no longer be read from them.
    C_card* laatste = deck.cards.back();
    deck.cards.clear();
    for (auto& hand : hands) {
        // Sorting comes before sending because a card's index in its hand travels in the message
        // and sets its place in the fan.
        rules::orderKaarten(hand);
        for (C_card* card : hand) {
            card->opTafel = false;
            card->inSlag = false;
        }
    }
    // msgDealCardListener only appends to a hand, so cards left from an earlier deal would stay
    // among the new ones.
    for (Player* player : seats())
        player->cards.clear();
    sendHands(hands, laatste);
}

// Sends the hands card by card, by card name and player ID. Hand number and seat number are the
// same index, so hands[2] goes to seats()[2].
void TableMain::sendHands(std::array<std::vector<C_card*>, 4>& hands, C_card* laatste)
{
    // One message for the 52 cards, its fields set again for each: the room delivers it at once
    // and nobody keeps it.
    RoomMessage message{V::MSG_DEAL_CARD, {}};
    for (std::size_t seat = 0; seat < hands.size(); ++seat) {
        message.data.var(2) = seats()[seat]->clientID();
        for (std::size_t index = 0; index < hands[seat].size(); ++index) {
            message.data.var(1) = hands[seat][index]->naam;
            message.data.var(3) = static_cast<int>(index);
            room_->dispatchEvent(message);
        }
    }
    // Must follow the last card: its listener starts the bidding round and checks the hand sizes,
    // which needs filled hands. Field 2 names the sender, whose role that listener tests.
    RoomMessage done{V::MSG_KAARTEN_VERDEELD, {}};
    done.data.var(1) = laatste->naam;
    done.data.var(2) = selfID_;
    room_->dispatchEvent(done);
}

void TableMain::msgDealCardListener(const RoomMessage& message)
{
    // Each card dealt: its fields are read where the message keeps them, not copied.
    QString made;
    // The scratch text serves both lookups in turn; only the pointers found are kept. A card or
    // player that cannot be found makes the message a no-op.
    C_card* card = getClientCard(message.data.var(1).textIn(made));
    Player* seat = getClientPlayer(message.data.var(2).textIn(made));
    if (card == nullptr || seat == nullptr)
        return;
    const int index = message.data.var(3).toInt();
    // Every card dealt names its suit as the last one's: the suit's text is made once.
    troefLaatsteKaart_ = rules::numberText(card->soort);
    card->opTafel = false;
    card->inSlag = false;
    card->owner = seat;
    card->indexOnPlayer = index;
    onTop(card);
    const rules::LayoutPoint seatPoint{seat->position.x, seat->position.y};
    // The own hand is spread out by index; the cards of another seat all go to one point at that
    // seat.
    const rules::LayoutPoint target =
        seat == self_ ? rules::handCardPoint({vc_.CARD_SPATIEERING, vc_.CARD_POS_SELF}, index, seatPoint)
                      : rules::seatCardPoint(seatPoint);
    // Own cards are turned to the front and can be clicked; the others show their back.
    if (seat == self_) {
        card->omDraaienNaarVoorkant(true);
        card->makeClickable();
    } else {
        card->omDraaienNaarAchterkant();
    }
    seat->cards.push_back(card);
    // Holds the place the card flies to, not where it is now. kaartTerugLeggen later returns a
    // refused card to this point.
    card->startPos = {target.x, target.y};
    // The index delays the start, which makes the hand fan out: index 0 has no delay, and index 3
    // waits three fan steps, before the speed setting is applied.
    moveTo(card, perSpeed(DEAL_FLIGHT_S), card->startPos, perSpeed(index * DEAL_FAN_STEP_S));
}

void TableMain::msgKaartenVerdeeldListener(const RoomMessage& message)
{
    iAantalErvoorgaanGeboden_ = 0;
    hoogsteModeGeboden_.clear();
    const Player* sender = getClientPlayer(message.data.var(2).text());
    const QString laatsteNaam = message.data.var(1).text();
    // Only a message from the master starts the bidding, and only while no round exists, so a
    // repeated message does not start a second one beside it.
    if (sender != nullptr && sender->role() == V::ATT_ROLE_MASTER && !rondvraag_ && party_) {
        ++rondeNummer_;
        rondvraag_ = std::make_unique<RondVraag>(*party_, *room_, *deck_, *this, laatsteNaam);
        rondvraag_->start();
    }
    if (C_card* laatste = getClientCard(laatsteNaam)) {
        // A new deal or a gathering during the delay raises tafelEpoch_, and the callback then
        // leaves the card alone.
        const std::uint64_t epoch = tafelEpoch_;
        later(perSpeed(LAATSTE_KAART_DELAY_MS),
              [this, laatste, epoch] { laatsteKaartLatenZien(laatste, epoch); });
        // The suit of the last card becomes trump for now, without a line in the log.
        setTroefSymbolSilent(laatste->soort);
    }
    drukKaartenAf();
}

void TableMain::laatsteKaartLatenZien(C_card* card, std::uint64_t epoch)
{
    // The cards were gathered since: this card is no longer the last one dealt.
    if (epoch != tafelEpoch_)
        return;
    card->omDraaienNaarVoorkant(true);
    // Read before the first move starts, because the card has to return to exactly this spot.
    const scene::Point home = card->position();
    const rules::LayoutPoint shown = rules::laatsteKaartPoint(vc_.tableStageWidth);
    moveTo(card, LAATSTE_KAART_HEEN_S, {shown.x, shown.y});
    const bool eigen = card->owner == self_;
    // The way back has its own starting delay, which keeps the card on show for a while. A card
    // from another hand turns its back again only once it has landed; an own card stays open.
    moveTo(card, perSpeed(LAATSTE_KAART_TERUG_S), home, perSpeed(LAATSTE_KAART_TERUG_NA_S), [card, eigen] {
        if (!eigen)
            card->omDraaienNaarAchterkant();
    });
    print(rules::laatsteKaartRegel(card->naam));
}

void TableMain::msgSetTroefListener(const RoomMessage& message)
{
    // A trump message from a sender without the master role, or from an unknown one, changes
    // nothing.
    const Player* sender = getClientPlayer(message.data.var(2).text());
    if (sender != nullptr && sender->role() == V::ATT_ROLE_MASTER)
        setTroefSymbol(message.data.var(1).toInt());
}

void TableMain::setTroefSymbol(int soort)
{
    print(rules::troefRegel(soort));
    setTroefSymbolSilent(soort);
}

void TableMain::setTroefSymbolSilent(int soort)
{
    // The trump is stored first, so it holds even when there is no symbol to draw it on.
    vc_.huidigeTroef = soort;
    if (!troefSymbool_)
        return;
    // The old picture leaves its parent before the assignment to troefImage_ destroys it;
    // otherwise the symbol would hold a child that is gone.
    troefSymbool_->removeChildren();
    if (const char* texture = bigSuitTexture(soort)) {
        troefImage_ = std::make_unique<scene::Node>(scene::Node::Kind::Picture);
        troefImage_->setTexture(QLatin1String(texture));
        troefImage_->glow = true;
        troefImage_->touchable = false;
        troefSymbool_->addChild(troefImage_.get());
    }
}

void TableMain::drukKaartenAf()
{
    if (!party_)
        return;
    // Logs one line for each seat holding more than a full hand. A hand that is too small is not
    // reported here.
    for (const Player* player : seats())
        if (player->cards.size() > static_cast<std::size_t>(rules::HAND_CARDS))
            print(rules::VERKEERD_GEDEELD);
}

} // namespace tarvel
