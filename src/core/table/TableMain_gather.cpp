// Gathering the cards for the next deal, and the redeal the user orders from the tools.
#include "table/TableMain.h"

#include "ViewConstants.h"
#include "cards/C_card.h"
#include "cards/Deck.h"
#include "platform/Tweener.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"
#include "rules/DealRules.h"
#include "rules/LogPhrases.h"
#include "rules/TableLayout.h"
#include "ui/PopUpManager.h"
#include "ui/PopupConfirmHerverdeel.h"
#include "union/Room.h"

#include <algorithm>

namespace tarvel {

namespace {
using V = ViewConstants;
// The pile's marks are the bits of one word.
static_assert(DECK_SIZE <= 64);
} // namespace

// Builds the pile again from the hands, the won tricks and the trick on the table, in that order,
// then flies every card to the gather point. It only reads the hands and tricks, so a caller
// empties the hands afterwards: clearing them first would leave too few cards here and force the
// fallback on the fixed deck. A pile that comes out complete is not shuffled here; it keeps the
// order in which the cards were found.
void TableMain::allekaartenTerugBijEenNormaleManier()
{
    Deck& deck = *deck_;
    // A new number outdates the delayed step of an earlier gathering, which compares the number it
    // noted with this one before it moves cards.
    ++tafelEpoch_;
    kaartLeggenKaart_ = nullptr;
    laatsteSlagKaarten_.clear();
    // A dialog that holds cards (the bidding popup, the last trick) gives them back first.
    removePopup();
    deck.cards.clear();
    // Bit n is set once the card with deckIndex n is in the pile, so a card reached by two routes
    // goes in once.
    std::uint64_t inPile = 0;
    if (Game* game = party_ ? party_->currentGame() : nullptr) {
        for (const Team& team : game->teams) {
            for (const Player* player : team.players)
                for (C_card* card : player->cards)
                    steekKaartTerugInDeck(card, inPile);
            for (const Round* slag : team.slagen)
                for (C_card* card : slag->cards)
                    steekKaartTerugInDeck(card, inPile);
        }
        // After the last trick of a game the current round is also the last entry in a team's
        // slagen, so these cards can come by a second time; their bits keep them from being added
        // twice.
        if (const Round* current = game->currentRound())
            for (C_card* card : current->cards)
                steekKaartTerugInDeck(card, inPile);
    }
    const rules::LayoutPoint midden = rules::gatherPoint(vc_.tableStageWidth, vc_.tableStageHeight);
    const bool compleet = deck.cards.size() == static_cast<std::size_t>(rules::DEAL_CARDS);
    if (!compleet) {
        // Nothing to gather from, or cards went missing: start again from the fixed 52.
        deck.cards.clear();
        // The marks must go together with the pile: a bit left over from the incomplete attempt
        // would keep its card out of the new one.
        inPile = 0;
        for (C_card* card : deck.cardsOrig)
            steekKaartTerugInDeck(card, inPile);
    }
    for (C_card* card : deck.cards)
        gatherCard(card, {midden.x, midden.y});
    if (!compleet) {
        rules::schudden(deck.cards, *vc_.random);
        later(GATHER_SHUFFLE_AGAIN_MS, [this] { rules::schudden(deck_->cards, *vc_.random); });
        later(GATHER_SHUFFLE_LAST_MS, [this] { rules::schudden(deck_->cards, *vc_.random); });
    }
    const std::uint64_t epoch = tafelEpoch_;
    // At speed 1 this comes 200 ms after the flight of one second has begun, so the cards are sent
    // on to the middle while still on their way.
    later(perSpeed(NAAR_HET_MIDDEN_MS), [this, epoch] {
        if (epoch == tafelEpoch_)
            kaartenFfNaarHetMidden();
    });
}

// Adds the card unless its bit is already set: deckIndex 3 gives bit value 8, and a second call
// with the same card finds it in inPile. Turning the card and resetting its scale happen on every
// call, which does no harm when repeated.
void TableMain::steekKaartTerugInDeck(C_card* card, std::uint64_t& inPile)
{
    const std::uint64_t bit = std::uint64_t{1} << card->deckIndex;
    if ((inPile & bit) == 0) {
        inPile |= bit;
        // A flight still running from play would otherwise go on pulling at the card while it is
        // being gathered.
        vc_.tweener->removeTweens(card);
        deck_->cards.push_back(card);
    }
    card->omDraaienNaarAchterkant();
    card->setScale(1);
}

// Sends one card to the gather point and wipes what the last game left on it: hand place, table
// and trick marks and owner. msgPlayCardListener refuses a card with opTafel or inSlag set, so
// without this reset the card could not be played in the next game.
void TableMain::gatherCard(C_card* card, scene::Point midden)
{
    onTop(card);
    moveTo(card, perSpeed(GATHER_FLIGHT_S), midden);
    card->indexOnPlayer = 0;
    card->opTafel = false;
    card->inSlag = false;
    card->owner = nullptr;
    card->startPos = midden;
    card->omDraaienNaarVoorkant();
}

void TableMain::kaartenFfNaarHetMidden()
{
    const rules::LayoutPoint p = rules::middenPoint(vc_.tableStageWidth);
    for (C_card* card : deck_->cards)
        moveTo(card, perSpeed(NAAR_HET_MIDDEN_S), {p.x, p.y});
}

// Drops only the pointers in the hands; the cards themselves stay with the deck.
void TableMain::emptyHands()
{
    if (party_)
        for (Player* player : seats())
            player->cards.clear();
}

// Id 0 stands for no timer. The id is taken by reference and set to 0, so cancelling twice, or
// cancelling before anything was planned, does nothing.
void TableMain::cancelTimer(platform::Scheduler::TimerId& id)
{
    if (id != 0)
        vc_.scheduler->cancel(id);
    id = 0;
}

void TableMain::nieuwSpelleke()
{
    // The planned start has now come, so its id is forgotten; a later cancelTimer must not act on
    // a timer that is over.
    nieuwSpellekeTimer_ = 0;
    allekaartenTerugBijEenNormaleManier();
    emptyHands();
    sendMsgShowDealButtons();
}

void TableMain::clickHerverdeel()
{
    trackGame(V::TRACKCODE_EVENT_HERVERDEEL_BUTTON);
    if (popupManager_)
        popupManager_->addPopUp(std::make_unique<PopupConfirmHerverdeel>(vc_, *popupManager_, *this));
}

// Closes the running game, announces the redeal to the room and plans one request for the deal
// buttons. Without a party nothing happens.
void TableMain::doHerverdeel()
{
    if (!party_)
        return;
    // Comes before the message goes out: msgPlayCardListener ignores cards for a closed game, so a
    // card still under way cannot land in the old trick.
    if (Game* game = party_->currentGame())
        game->gameAfgesloten = true;
    room_->dispatchEvent(RoomMessage{V::MSG_FOUT_OPNIEUW_HERVERDELEN, {}});
    // One deal request for the latest order, however many were given.
    cancelTimer(herverdeelTimer_);
    // A second order within the wait cancels the first timer and starts the full wait again: with
    // orders at 0 and 400 ms at speed 1, the one request comes at 1400 ms.
    herverdeelTimer_ = later(perSpeed(HERVERDEEL_DEAL_REQUEST_MS), [this] {
        herverdeelTimer_ = 0;
        sendMsgShowDealButtons();
    });
}

// Logs the redeal and closes the open popup before it asks the room for the gathering, so the
// dialog is gone when the cards start to move.
void TableMain::msgFoutOpnieuwHerverdelen(const RoomMessage&)
{
    print(rules::OPNIEUW_VERDELEN);
    removePopup();
    room_->dispatchEvent(RoomMessage{V::MSG_KAARTEN_TERUG_BIJEEN, {}});
}

void TableMain::msgKaartenTerugBijeen(const RoomMessage&)
{
    if (!party_)
        return;
    dropRondvraag();
    // The cards are gathered now: the gathering planned after the last game must not take
    // the cards of a deal made in between.
    cancelTimer(nieuwSpellekeTimer_);
    deck_->cards.clear();
    allekaartenTerugBijEenNormaleManier();
    emptyHands();
}

} // namespace tarvel
