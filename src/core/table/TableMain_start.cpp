// The table start: the four seats, the party, the table master's listeners, the first
// shuffles and the first deal request; and a computer dealer's request to deal.
#include "table/TableMain.h"

#include "ViewConstants.h"
#include "cards/C_card.h"
#include "cards/Deck.h"
#include "records/Party.h"
#include "records/Player.h"
#include "rules/DealRules.h"
#include "rules/TableLayout.h"
#include "union/Room.h"

namespace tarvel {

namespace {
using V = ViewConstants;
}

// Sets up a table once: an existing party_ makes a second call return at once, so listeners and
// timers are not added twice.
void TableMain::startTableWithMessage()
{
    if (party_)
        return;
    vc_.screenJoin = nullptr;
    const QString* attributes[4] = {&V::ATT_CL1, &V::ATT_CL2, &V::ATT_CL3, &V::ATT_CL4};
    const auto& occupants = room_->getOccupants();
    // With fewer than four occupants the remaining seat attributes are not set here; a fifth
    // occupant is ignored.
    for (std::size_t i = 0; i < occupants.size() && i < 4; ++i)
        room_->setAttribute(*attributes[i], occupants[i]->getClientID());
    setCardPosSelfEnCardSpatiering();

    selectievierkant_ = std::make_unique<scene::Node>(scene::Node::Kind::Picture);
    selectievierkant_->setTexture(QStringLiteral("selectievierkant"));
    selectievierkant_->touchable = false;
    selectievierkant_->alpha = rules::GROEN_VIERKANT_ALPHA;

    party_ = std::make_unique<Party>(*this);
    vc_.PARTY = party_.get();
    std::unique_ptr<Player>* seats[4] = {&party_->player1, &party_->player2, &party_->player3,
                                         &party_->player4};
    // A seat without an occupant still gets a Player, made with a null occupant. With three
    // occupants that is seat 3, the last one.
    for (std::size_t i = 0; i < 4; ++i)
        *seats[i] =
            std::make_unique<Player>(static_cast<int>(i), i < occupants.size() ? occupants[i] : nullptr);
    party_->setRoom(room_.get());

    selfID_ = party_->player1->clientID();
    // The own ID comes from the first player, so the search already matches at seat 0. The null
    // test keeps that first match if another seat has the same ID.
    for (std::size_t i = 0; i < 4; ++i)
        if ((*seats[i])->clientID() == selfID_ && self_ == nullptr) {
            self_ = seats[i]->get();
            selfI_ = static_cast<int>(i);
        }

    showGameScreen();
    // The listeners must be in place before the first deal request, as the room delivers a message
    // at once and does not wait for a later listener.
    registerListeners();
    setPlayerPositions();

    Deck& deck = *deck_;
    // An empty pile is filled from the fixed set, because dealMetCoupe refuses anything but a
    // whole pile.
    if (deck.cards.empty())
        deck.cards = deck.cardsOrig;
    rules::schudden(deck.cards, *vc_.random);
    later(perSpeed(START_SHUFFLE_AGAIN_MS), [this] { rules::schudden(deck_->cards, *vc_.random); });
    later(perSpeed(START_SHUFFLE_LAST_MS), [this] { rules::schudden(deck_->cards, *vc_.random); });

    makePlayerLabels();
    for (C_card* card : deck.cards) {
        // The cards wait at a fixed place until the first deal moves them to the seats.
        card->setPosition(rules::BEFORE_FIRST_DEAL.x, rules::BEFORE_FIRST_DEAL.y);
        card->onTouch = [this, card](const scene::TouchEvent& event) { touchHandlerCard(card, event); };
    }
    party_->start();
    // The request comes after a delay, so the rest of this method, the layout included, is
    // finished first.
    later(perSpeed(FIRST_DEAL_REQUEST_MS), [this] { sendMsgShowDealButtons(); });
    resize();
    later(RESIZE_AGAIN_MS, [this] { resize(); });
}

void TableMain::registerListeners()
{
    using Handler = void (TableMain::*)(const RoomMessage&);
    // Pairs each message with the method that handles it; a new handler needs only a line here.
    const std::pair<const QString*, Handler> listeners[] = {
        {&V::MSG_DEAL_CARD, &TableMain::msgDealCardListener},
        {&V::MSG_NEXT_PLAYER, &TableMain::msgNextPlayerListener},
        {&V::MSG_SET_TROEF, &TableMain::msgSetTroefListener},
        {&V::MSG_KAARTEN_VERDEELD, &TableMain::msgKaartenVerdeeldListener},
        {&V::MSG_PLAY_CARD, &TableMain::msgPlayCardListener},
        {&V::MSG_VRAAG_GA_JE_ERVOOR, &TableMain::msgVraagGaJeErvoorListener},
        {&V::MSG_NEW_GAME, &TableMain::msgNewGameListener},
        {&V::MSG_ANTWOORD_GA_JE_ERVOOR, &TableMain::msgAntwoordGaJeErvoorListener2},
        {&V::MSG_SHOW_DEAL_BUTTON, &TableMain::msgShowDealButtons},
        {&V::MSG_KAARTEN_TERUG_BIJEEN, &TableMain::msgKaartenTerugBijeen},
        {&V::MSG_COMPUTER_DEAL, &TableMain::msgComputerDeal},
        {&V::MSG_FOUT_OPNIEUW_HERVERDELEN, &TableMain::msgFoutOpnieuwHerverdelen},
    };
    // The handler is copied under its own name because, before C++20, a lambda cannot capture a
    // structured binding directly.
    for (const auto& [name, handler] : listeners)
        room_->addEventListener(*name, this,
                                [this, handler = handler](const RoomMessage& m) { (this->*handler)(m); });
}

void TableMain::msgComputerDeal(const RoomMessage&)
{
    // Only the master's table deals for a computer player, so the request has no effect at the
    // others.
    if (selfRole() != V::ATT_ROLE_MASTER || !party_)
        return;
    // A second request for a deal that was carried out already.
    if (gedeeldVoorVerzoek_ == dealVerzoek_)
        return;
    if (dealBinnen10sec_) {
        // Held back, not forgotten: the table would otherwise wait for a deal nobody asks again.
        vastgehoudenVerzoek_ = dealVerzoek_;
        return;
    }
    doComputerDeal();
}

void TableMain::doComputerDeal()
{
    // Set before dealing: the deal sends its messages at once, and a request arriving meanwhile
    // must already find the guard closed.
    dealBinnen10sec_ = true;
    later(COMPUTER_DEAL_GUARD_MS, [this] { resetDealBinnen10Sec(); });
    dealMetCoupe(rules::computerCutValue(vc_.random->next()));
}

void TableMain::resetDealBinnen10Sec()
{
    dealBinnen10sec_ = false;
    // The held request is copied and cleared first, so it is used once at most and the next deal
    // can hold a new one.
    const auto held = vastgehoudenVerzoek_;
    vastgehoudenVerzoek_.reset();
    // With request 7 held, 7 still the latest and 6 the last one dealt, the deal goes ahead. If
    // request 8 has come since, or 7 has been dealt already, the held one lapses.
    const bool stillWanted = held && *held == dealVerzoek_ && gedeeldVoorVerzoek_ != dealVerzoek_;
    // When the dealer is now the own player, the deal is left to the dialog.
    if (stillWanted && vc_.sDealerID != selfID_)
        doComputerDeal();
}

} // namespace tarvel
