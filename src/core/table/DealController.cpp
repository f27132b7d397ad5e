#include "table/DealController.h"

#include "base/ViewConstants.h"
#include "cards/C_card.h"
#include "cards/Deck.h"
#include "platform/Tweener.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"
#include "rules/DealRules.h"
#include "rules/LogPhrases.h"
#include "rules/NumberTexts.h"
#include "rules/TableLayout.h"
#include "table/RefereeQuery.h"
#include "table/TableMain.h"
#include "ui/PopUpManager.h"
#include "ui/PopupDeal.h"
#include "union/Room.h"

namespace tarvel {

namespace {
using V = ViewConstants;
using T = TableTimings;
// The pile's marks are the bits of one word.
static_assert(DECK_SIZE <= 64);
} // namespace

DealController::DealController(TableMain& table, ViewConstants& vc) : table_(table), vc_(vc) {}

void DealController::sendMsgShowDealButtons()
{
    Party* party = table_.party();
    if (table_.selfRole() != V::ATT_ROLE_MASTER || party == nullptr)
        return;
    const Player* dealer = party->currentPlayer();
    if (dealer == nullptr)
        return;
    RoomMessage message{V::MSG_SHOW_DEAL_BUTTON, {}};
    message.data.var(1) = dealer->clientID();
    table_.room()->dispatchEvent(message);
}

void DealController::msgShowDealButtons(const RoomMessage& message)
{
    const QString dealerID = message.data.var(1).text();
    ++dealVerzoek_;
    table_.zetGroenVierkant(dealerID);
    PopUpManager* popups = table_.popupManager();
    if (dealerID == table_.selfID() && popups != nullptr) {
        popUpDeal_ = popups->addPopUp(std::make_unique<PopupDeal>(vc_, *popups, table_));
        table_.screen().centerPopup(popUpDeal_);
    }
    vc_.sDealerID = dealerID;
}

void DealController::msgComputerDeal(const RoomMessage&)
{
    if (table_.selfRole() != V::ATT_ROLE_MASTER || table_.party() == nullptr)
        return;
    // A second request for a deal that was carried out already, or one from before a gathering.
    if (gedeeldVoorVerzoek_ == dealVerzoek_)
        return;
    if (dealBinnen10sec_) {
        // Held back, not forgotten: the table would otherwise wait for a deal nobody asks again.
        vastgehoudenVerzoek_ = dealVerzoek_;
        return;
    }
    doComputerDeal();
}

void DealController::doComputerDeal()
{
    dealBinnen10sec_ = true;
    table_.later(T::COMPUTER_DEAL_GUARD_MS, [this] { resetDealBinnen10Sec(); });
    dealWithCut(rules::computerCutValue(vc_.random->next()));
}

void DealController::resetDealBinnen10Sec()
{
    dealBinnen10sec_ = false;
    const auto held = vastgehoudenVerzoek_;
    vastgehoudenVerzoek_.reset();
    const bool stillWanted = held && *held == dealVerzoek_ && gedeeldVoorVerzoek_ != dealVerzoek_;
    if (stillWanted && vc_.sDealerID != table_.selfID())
        doComputerDeal();
}

void DealController::withdrawRequest()
{
    gedeeldVoorVerzoek_ = dealVerzoek_;
    vastgehoudenVerzoek_.reset();
}

void DealController::deal()
{
    dealWithCut(popUpDeal_ ? popUpDeal_->sliderCoupeer() : rules::COMPUTER_CUT_FIRST);
}

void DealController::dealWithCut(double coupe)
{
    Deck& deck = *table_.deck();
    const Player* dealer = table_.getClientPlayer(vc_.sDealerID);
    // Only a whole pile can be dealt; a second deal for the same request finds none.
    if (table_.party() == nullptr || dealer == nullptr ||
        deck.cards.size() != static_cast<std::size_t>(rules::DEAL_CARDS))
        return;
    gedeeldVoorVerzoek_ = dealVerzoek_;
    ++tafelEpoch_;
    while (rules::testDealTroel(suitValuesOf(deck.cards), coupe, dealer->i) &&
           vc_.random->next() > rules::TROEL_KANS)
        rules::schudden(deck.cards, *vc_.random);
    rules::coupeer(deck.cards, coupe);
    auto hands = rules::dealHands(deck.cards, dealer->i);
    C_card* laatste = deck.cards.back();
    deck.cards.clear();
    for (auto& hand : hands) {
        rules::orderKaarten(hand);
        for (C_card* card : hand) {
            card->opTafel = false;
            card->inSlag = false;
        }
    }
    emptyHands();
    sendHands(hands, laatste);
}

void DealController::sendHands(std::array<std::vector<C_card*>, 4>& hands, C_card* laatste)
{
    // One message for the 52 cards, its fields set again for each: the room delivers it at once
    // and nobody keeps it.
    Room& room = *table_.room();
    const auto seats = table_.seats();
    RoomMessage message{V::MSG_DEAL_CARD, {}};
    for (std::size_t seat = 0; seat < hands.size(); ++seat) {
        message.data.var(2) = seats[seat]->clientID();
        for (std::size_t index = 0; index < hands[seat].size(); ++index) {
            message.data.var(1) = hands[seat][index]->naam;
            message.data.var(3) = static_cast<int>(index);
            room.dispatchEvent(message);
        }
    }
    RoomMessage done{V::MSG_KAARTEN_VERDEELD, {}};
    done.data.var(1) = laatste->naam;
    done.data.var(2) = table_.selfID();
    room.dispatchEvent(done);
}

void DealController::msgDealCardListener(const RoomMessage& message)
{
    // Each card dealt: its fields are read where the message keeps them, not copied.
    QString made;
    C_card* card = table_.getClientCard(message.data.var(1).textIn(made));
    Player* seat = table_.getClientPlayer(message.data.var(2).textIn(made));
    if (card == nullptr || seat == nullptr)
        return;
    const int index = message.data.var(3).toInt();
    // Every card dealt names its suit as the last one's: the suit's text is made once.
    table_.bidding().bid().troefLaatsteKaart = rules::numberText(card->soort);
    card->opTafel = false;
    card->inSlag = false;
    card->owner = seat;
    card->indexOnPlayer = index;
    table_.onTop(card);
    const bool eigen = seat == table_.getSelf();
    const rules::LayoutPoint seatPoint{seat->position.x, seat->position.y};
    const rules::LayoutPoint target =
        eigen ? rules::handCardPoint({vc_.CARD_SPATIEERING, vc_.CARD_POS_SELF}, index, seatPoint)
              : rules::seatCardPoint(seatPoint);
    if (eigen) {
        card->omDraaienNaarVoorkant(true);
        card->makeClickable();
    } else {
        card->omDraaienNaarAchterkant();
    }
    seat->cards.push_back(card);
    card->startPos = {target.x, target.y};
    table_.moveTo(card, table_.perSpeed(T::DEAL_FLIGHT_S), card->startPos,
                  table_.perSpeed(index * T::DEAL_FAN_STEP_S));
}

void DealController::kaartenVerdeeld(C_card* laatste)
{
    if (laatste != nullptr) {
        const std::uint64_t epoch = tafelEpoch_;
        table_.later(table_.perSpeed(T::LAATSTE_KAART_DELAY_MS),
                     [this, laatste, epoch] { laatsteKaartLatenZien(laatste, epoch); });
        table_.screen().setTroefSymbolSilent(laatste->soort);
    }
    drukKaartenAf();
}

void DealController::laatsteKaartLatenZien(C_card* card, std::uint64_t epoch)
{
    // The cards were gathered since: this card is no longer the last one dealt.
    if (epoch != tafelEpoch_)
        return;
    card->omDraaienNaarVoorkant(true);
    const scene::Point home = card->position();
    const rules::LayoutPoint shown = rules::laatsteKaartPoint(vc_.tableStageWidth);
    table_.moveTo(card, T::LAATSTE_KAART_HEEN_S, {shown.x, shown.y});
    const bool eigen = card->owner == table_.getSelf();
    table_.moveTo(card, table_.perSpeed(T::LAATSTE_KAART_TERUG_S), home,
                  table_.perSpeed(T::LAATSTE_KAART_TERUG_NA_S), [card, eigen] {
                      if (!eigen)
                          card->omDraaienNaarAchterkant();
                  });
    table_.print(rules::laatsteKaartRegel(card->naam));
}

void DealController::drukKaartenAf()
{
    if (table_.party() == nullptr)
        return;
    for (const Player* player : table_.seats())
        if (player->cards.size() > static_cast<std::size_t>(rules::HAND_CARDS))
            table_.print(rules::VERKEERD_GEDEELD);
}

void DealController::allekaartenTerugBijEenNormaleManier()
{
    Deck& deck = *table_.deck();
    Party* party = table_.party();
    ++tafelEpoch_;
    table_.humanPlay().gathered();
    table_.tricks().forgetLastTrickView();
    table_.screen().resultBanner().hide();
    // A dialog that holds cards (the bidding popup, the last trick) gives them back first.
    table_.removePopup();
    deck.cards.clear();
    std::uint64_t inPile = 0;
    if (Game* game = party ? party->currentGame() : nullptr) {
        for (const Team& team : game->teams) {
            for (const Player* player : team.players)
                for (C_card* card : player->cards)
                    steekKaartTerugInDeck(card, inPile);
            for (const Round* slag : team.slagen)
                for (C_card* card : slag->cards)
                    steekKaartTerugInDeck(card, inPile);
        }
        if (const Round* current = game->currentRound())
            for (C_card* card : current->cards)
                steekKaartTerugInDeck(card, inPile);
    }
    const rules::LayoutPoint midden = rules::gatherPoint(vc_.tableStageWidth, vc_.tableStageHeight);
    const bool compleet = deck.cards.size() == static_cast<std::size_t>(rules::DEAL_CARDS);
    if (!compleet) {
        // Nothing to gather from, or cards went missing: start again from the fixed 52.
        deck.cards.clear();
        inPile = 0;
        for (C_card* card : deck.cardsOrig)
            steekKaartTerugInDeck(card, inPile);
    }
    for (C_card* card : deck.cards)
        gatherCard(card, {midden.x, midden.y});
    if (!compleet) {
        rules::schudden(deck.cards, *vc_.random);
        table_.later(T::GATHER_SHUFFLE_AGAIN_MS,
                     [this] { rules::schudden(table_.deck()->cards, *vc_.random); });
        table_.later(T::GATHER_SHUFFLE_LAST_MS,
                     [this] { rules::schudden(table_.deck()->cards, *vc_.random); });
    }
    const std::uint64_t epoch = tafelEpoch_;
    table_.later(table_.perSpeed(T::NAAR_HET_MIDDEN_MS), [this, epoch] {
        if (epoch == tafelEpoch_)
            kaartenFfNaarHetMidden();
    });
}

void DealController::steekKaartTerugInDeck(C_card* card, std::uint64_t& inPile)
{
    const std::uint64_t bit = std::uint64_t{1} << card->deckIndex;
    if ((inPile & bit) == 0) {
        inPile |= bit;
        vc_.tweener->removeTweens(card);
        table_.deck()->cards.push_back(card);
    }
    card->omDraaienNaarAchterkant();
    card->setScale(1);
}

void DealController::gatherCard(C_card* card, scene::Point midden)
{
    table_.onTop(card);
    table_.moveTo(card, table_.perSpeed(T::GATHER_FLIGHT_S), midden);
    card->indexOnPlayer = 0;
    card->opTafel = false;
    card->inSlag = false;
    card->owner = nullptr;
    card->startPos = midden;
    card->omDraaienNaarVoorkant();
}

void DealController::kaartenFfNaarHetMidden()
{
    const rules::LayoutPoint p = rules::middenPoint(vc_.tableStageWidth);
    for (C_card* card : table_.deck()->cards)
        table_.moveTo(card, table_.perSpeed(T::NAAR_HET_MIDDEN_S), {p.x, p.y});
}

void DealController::emptyHands()
{
    if (table_.party() != nullptr)
        for (Player* player : table_.seats())
            player->cards.clear();
}

void DealController::nieuwSpellekeLater(double ms)
{
    table_.cancelTimer(nieuwSpellekeTimer_);
    nieuwSpellekeTimer_ = table_.later(ms, [this] { nieuwSpelleke(); });
}

void DealController::nieuwSpelleke()
{
    nieuwSpellekeTimer_ = 0;
    allekaartenTerugBijEenNormaleManier();
    emptyHands();
    sendMsgShowDealButtons();
}

void DealController::doHerverdeel()
{
    Party* party = table_.party();
    if (party == nullptr)
        return;
    if (Game* game = party->currentGame())
        game->gameAfgesloten = true;
    table_.room()->dispatchEvent(RoomMessage{V::MSG_FOUT_OPNIEUW_HERVERDELEN, {}});
    // One deal request for the latest order, however many were given.
    table_.cancelTimer(herverdeelTimer_);
    herverdeelTimer_ = table_.later(table_.perSpeed(T::HERVERDEEL_DEAL_REQUEST_MS), [this] {
        herverdeelTimer_ = 0;
        sendMsgShowDealButtons();
    });
}

void DealController::msgFoutOpnieuwHerverdelen(const RoomMessage&)
{
    table_.print(rules::OPNIEUW_VERDELEN);
    table_.removePopup();
    table_.room()->dispatchEvent(RoomMessage{V::MSG_KAARTEN_TERUG_BIJEEN, {}});
}

void DealController::msgKaartenTerugBijeen(const RoomMessage&)
{
    if (table_.party() == nullptr)
        return;
    // The cards are gathered now: the gathering planned after the last game must not take
    // the cards of a deal made in between.
    table_.cancelTimer(nieuwSpellekeTimer_);
    // A computer dealer's answer to the request from before must not deal these cards: the
    // next request names the dealer again.
    withdrawRequest();
    table_.deck()->cards.clear();
    allekaartenTerugBijEenNormaleManier();
    emptyHands();
}

} // namespace tarvel
