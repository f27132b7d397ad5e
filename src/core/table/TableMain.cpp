// The shell of the table master: the display layers, the table start, the room's messages
// handed to the part of the table they concern, the green square, and the small services
// every part uses.
#include "table/TableMain.h"

#include "base/InputJournal.h"
#include "base/V_constants.h"
#include "base/ViewConstants.h"
#include "cards/C_card.h"
#include "cards/Deck.h"
#include "computer/ComputerPlayerCode.h"
#include "platform/AnalyticsClient.h"
#include "platform/Tweener.h"
#include "records/Party.h"
#include "records/Player.h"
#include "rules/DealRules.h"
#include "rules/TableLayout.h"
#include "settings/SaveSettings.h"
#include "ui/PopUpConfirmExit.h"
#include "ui/PopUpManager.h"
#include "ui/PopupConfirmHerverdeel.h"
#include "ui/TabBerichten.h"
#include "union/Client.h"
#include "union/Room.h"

namespace tarvel {

namespace {
using V = ViewConstants;
} // namespace

TableMain::TableMain(ViewConstants& vc, V_constants& v) : vc_(vc), v_(v)
{
    // Announces itself in the shared constants, where the destructor clears the entry again. The
    // layers are members, attached by address, so they live exactly as long as the table.
    vc_.TABLE_MAIN = this;
    fuzzy.visible = false;
    fuzzy.alpha = 0;
    addChild(&content);
    addChild(&fuzzy);
    addChild(&overlay);
}

TableMain::~TableMain()
{
    // Only its own entry is cleared; if another table has registered since, that pointer stays.
    if (vc_.TABLE_MAIN == this)
        vc_.TABLE_MAIN = nullptr;
    // These names must match registerListeners: the handlers capture this, so one left in the room
    // would run on a destroyed table.
    if (Room* room = vc_.ROOM)
        for (const QString& name :
             {V::MSG_DEAL_CARD, V::MSG_NEXT_PLAYER, V::MSG_SET_TROEF, V::MSG_KAARTEN_VERDEELD,
              V::MSG_PLAY_CARD, V::MSG_VRAAG_GA_JE_ERVOOR, V::MSG_NEW_GAME, V::MSG_ANTWOORD_GA_JE_ERVOOR,
              V::MSG_SHOW_DEAL_BUTTON, V::MSG_KAARTEN_TERUG_BIJEEN, V::MSG_COMPUTER_DEAL,
              V::MSG_FOUT_OPNIEUW_HERVERDELEN})
            room->removeEventListener(name, this);
}

void TableMain::onStageReady()
{
    // The settings must already hang in vc_ when this runs, as they are dereferenced for the
    // pop-up manager. The deck and the manager are owned here; vc_ only gets bare pointers.
    deck_ = std::make_unique<Deck>();
    vc_.deck = deck_.get();
    popupManager_ = std::make_unique<PopUpManager>(vc_, *vc_.saveSettings, &fuzzy, &overlay);
    vc_.popupManager = popupManager_.get();
    screen_.setupScreens(content);
}

// Turns the waiting table into a running one: names the seats in the room, builds the party,
// connects the listeners, prepares the deck and asks for the first deal after a delay.
void TableMain::startTableWithMessage()
{
    // party_ doubles as the started mark, so a second call does nothing. The optional
    // holdsTableStart can hold the start back; nothing has been changed by then, so a later call
    // can try again.
    if (party_ || (vc_.holdsTableStart && vc_.holdsTableStart()))
        return;
    if (startHook_)
        startHook_();
    if (vc_.inputs != nullptr)
        vc_.inputs->tableStarts();
    Room& room = *vc_.ROOM;
    vc_.screenJoin = nullptr;
    const QString* attributes[4] = {&V::ATT_CL1, &V::ATT_CL2, &V::ATT_CL3, &V::ATT_CL4};
    const auto& occupants = room.getOccupants();
    // With fewer than four occupants the remaining attributes are left alone, and the seats below
    // get a null client.
    for (std::size_t i = 0; i < occupants.size() && i < 4; ++i)
        room.setAttribute(*attributes[i], occupants[i]->getClientID());
    screen_.setCardPosSelfEnCardSpatiering();
    screen_.makeGreenSquare();

    party_ = std::make_unique<Party>(this);
    vc_.PARTY = party_.get();
    std::unique_ptr<Player>* seats[4] = {&party_->player1, &party_->player2, &party_->player3,
                                         &party_->player4};
    for (std::size_t i = 0; i < 4; ++i)
        *seats[i] =
            std::make_unique<Player>(static_cast<int>(i), i < occupants.size() ? occupants[i] : nullptr);
    party_->setRoom(&room);

    selfID_ = party_->player1->clientID();
    // player1 supplies the own identifier, so seat 0 matches first; the null test keeps a later
    // seat with the same identifier from replacing it.
    for (std::size_t i = 0; i < 4; ++i)
        if ((*seats[i])->clientID() == selfID_ && self_ == nullptr) {
            self_ = seats[i]->get();
            selfI_ = static_cast<int>(i);
        }

    screen_.showGameScreen();
    // Comes after the party and its seats exist, because the handlers resolve senders through
    // them.
    registerListeners();
    screen_.setPlayerPositions();

    Deck& deck = *deck_;
    if (deck.cards.empty())
        deck.cards = deck.cardsOrig;
    // One shuffle at once and two after delays, each with the shared random source. Leaving one
    // out or moving it changes the sequence of draws, so the same seed would deal other cards.
    rules::schudden(deck.cards, *vc_.random);
    later(perSpeed(START_SHUFFLE_AGAIN_MS), [this] { rules::schudden(deck_->cards, *vc_.random); });
    later(perSpeed(START_SHUFFLE_LAST_MS), [this] { rules::schudden(deck_->cards, *vc_.random); });

    screen_.makePlayerLabels();
    // The handler keeps the card pointer itself, so it still names the right card after the
    // delayed shuffles reorder the pack.
    for (C_card* card : deck.cards) {
        card->setPosition(rules::BEFORE_FIRST_DEAL.x, rules::BEFORE_FIRST_DEAL.y);
        card->onTouch = [this, card](const scene::TouchEvent& event) { touchHandlerCard(card, event); };
    }
    party_->start();
    later(perSpeed(FIRST_DEAL_REQUEST_MS), [this] { sendMsgShowDealButtons(); });
    resize();
    later(RESIZE_AGAIN_MS, [this] { resize(); });
}

// Each message of the table master goes to the part of the table it concerns; the order in
// which they are registered is the order the room keeps.
void TableMain::registerListeners()
{
    Room& room = *vc_.ROOM;
    // Registers under this as owner, the key the destructor removes by; the handlers hold no state
    // and get the table passed in.
    const auto on = [this, &room](const QString& name, auto handler) {
        room.addEventListener(name, this, [this, handler](const RoomMessage& m) { handler(*this, m); });
    };
    on(V::MSG_DEAL_CARD, [](TableMain& t, const RoomMessage& m) { t.dealing_.msgDealCardListener(m); });
    on(V::MSG_NEXT_PLAYER, [](TableMain& t, const RoomMessage& m) { t.msgNextPlayerListener(m); });
    on(V::MSG_SET_TROEF, [](TableMain& t, const RoomMessage& m) { t.msgSetTroefListener(m); });
    on(V::MSG_KAARTEN_VERDEELD, [](TableMain& t, const RoomMessage& m) { t.msgKaartenVerdeeldListener(m); });
    on(V::MSG_PLAY_CARD, [](TableMain& t, const RoomMessage& m) { t.tricks_.msgPlayCardListener(m); });
    on(V::MSG_VRAAG_GA_JE_ERVOOR,
       [](TableMain& t, const RoomMessage& m) { t.bidding_.msgVraagGaJeErvoorListener(m); });
    on(V::MSG_NEW_GAME, [](TableMain& t, const RoomMessage& m) { t.bidding_.msgNewGameListener(m); });
    on(V::MSG_ANTWOORD_GA_JE_ERVOOR,
       [](TableMain& t, const RoomMessage& m) { t.bidding_.msgAntwoordGaJeErvoorListener2(m); });
    on(V::MSG_SHOW_DEAL_BUTTON, [](TableMain& t, const RoomMessage& m) { t.dealing_.msgShowDealButtons(m); });
    on(V::MSG_KAARTEN_TERUG_BIJEEN, [](TableMain& t, const RoomMessage& m) { t.msgKaartenTerugBijeen(m); });
    on(V::MSG_COMPUTER_DEAL, [](TableMain& t, const RoomMessage& m) { t.dealing_.msgComputerDeal(m); });
    on(V::MSG_FOUT_OPNIEUW_HERVERDELEN,
       [](TableMain& t, const RoomMessage& m) { t.dealing_.msgFoutOpnieuwHerverdelen(m); });
}

void TableMain::msgKaartenVerdeeldListener(const RoomMessage& message)
{
    const QString laatsteNaam = message.data.var(1).text();
    // Bidding goes first: the bid count and mode are reset and the round is started before dealing
    // gets the last card.
    bidding_.kaartenVerdeeld(message, laatsteNaam);
    dealing_.kaartenVerdeeld(getClientCard(laatsteNaam));
}

void TableMain::msgKaartenTerugBijeen(const RoomMessage& message)
{
    if (!party_)
        return;
    // The round is dropped before the cards are gathered, so a question still waiting on its timer
    // cannot pop up during the redeal.
    bidding_.dropRondvraag();
    dealing_.msgKaartenTerugBijeen(message);
}

void TableMain::msgNextPlayerListener(const RoomMessage& message)
{
    QString made;
    // The sender is resolved to a seat before made is used again, so the second read cannot
    // disturb the first.
    const Player* sender = getClientPlayer(message.data.var(2).textIn(made));
    // Only the master may move the square; a seat without a role compares unequal and is ignored
    // as well.
    if (sender != nullptr && sender->role() == V::ATT_ROLE_MASTER)
        zetGroenVierkant(message.data.var(1).textIn(made));
}

void TableMain::msgSetTroefListener(const RoomMessage& message)
{
    const Player* sender = getClientPlayer(message.data.var(2).text());
    if (sender != nullptr && sender->role() == V::ATT_ROLE_MASTER)
        screen_.setTroefSymbol(message.data.var(1).toInt());
}

void TableMain::zetGroenVierkant(const QString& sPlayerID)
{
    // An unknown identifier is still stored, while the square is placed with a null seat.
    vc_.playerIDGroeneVierkant = sPlayerID;
    screen_.placeGreenSquare(getClientPlayer(sPlayerID));
}

void TableMain::zetGroenVierkant(const Player& seat)
{
    // With four different identifiers a seat's own identifier names that seat and no other;
    // otherwise the look-up decides, as for an identifier from a message.
    if (!party_ || !party_->seatIDsDiffer) {
        zetGroenVierkant(seat.clientID());
        return;
    }
    vc_.playerIDGroeneVierkant = seat.clientID();
    screen_.placeGreenSquare(&seat);
}

void TableMain::clickHerverdeel()
{
    // The click is tracked even without a pop-up manager. Nothing is redealt here; a pop-up is
    // opened.
    trackGame(V::TRACKCODE_EVENT_HERVERDEEL_BUTTON);
    if (popupManager_)
        popupManager_->addPopUp(std::make_unique<PopupConfirmHerverdeel>(vc_, *popupManager_, *this));
}

const QString& TableMain::selfRole() const
{
    static const QString none;
    return self_ != nullptr && self_->role() ? *self_->role() : none;
}

Player* TableMain::clientPlayerByText(const QString& id) const
{
    // The last seat with that identifier, should two share one.
    const std::array<Player*, 4> seat = seats();
    // Seats 1 and 3 sharing an identifier yield seat 3. Before the start seats() holds four nulls,
    // so the answer is null.
    for (auto it = seat.rbegin(); it != seat.rend(); ++it)
        if (*it != nullptr && (*it)->hasClientID(id))
            return *it;
    return nullptr;
}

std::array<Player*, 4> TableMain::seats() const
{
    if (!party_)
        return {};
    return {party_->player1.get(), party_->player2.get(), party_->player3.get(), party_->player4.get()};
}

C_card* TableMain::getClientCard(const QString& naam) const
{
    return deck_ ? deck_->find(naam) : nullptr;
}

Deck* TableMain::deck() const
{
    return deck_.get();
}

PopUpManager* TableMain::popupManager() const
{
    return popupManager_.get();
}

Popup* TableMain::popupOpen() const
{
    return popupManager_ ? popupManager_->popupOpen() : nullptr;
}

void TableMain::popupOpenDirectNull()
{
    if (popupManager_)
        popupManager_->popupOpenDirectNull();
}

void TableMain::removePopup()
{
    if (popupManager_)
        popupManager_->removePopup();
}

ComputerPlayerCode* TableMain::computer(int nummer) const
{
    ComputerPlayerCode* agents[3] = {vc_.COMPUTER1CODE, vc_.COMPUTER2CODE, vc_.COMPUTER3CODE};
    // nummer counts from 1: 1 gives COMPUTER1CODE, while 0 and 4 give null.
    if (nummer < 1 || nummer > 3)
        return nullptr;
    return agents[nummer - 1];
}

void TableMain::exitGame()
{
    if (popupManager_)
        popupManager_->addPopUp(std::make_unique<PopUpConfirmExit>(vc_, *popupManager_));
}

void TableMain::cancelTimer(platform::Scheduler::TimerId& id)
{
    // 0 stands for no timer. The caller's own id is set back to 0, so cancelling twice does
    // nothing the second time.
    if (id != 0)
        vc_.scheduler->cancel(id);
    id = 0;
}

void TableMain::moveTo(scene::Node* node, double seconds, scene::Point to, double delaySeconds)
{
    vc_.tweener->moveTo(node, seconds, to.x, to.y, delaySeconds);
}

void TableMain::moveTo(scene::Node* node, double seconds, scene::Point to, double delaySeconds,
                       std::function<void()> onComplete)
{
    platform::TweenOptions options;
    options.delaySeconds = delaySeconds;
    options.onComplete = std::move(onComplete);
    // Both axes go into one tween, so onComplete belongs to the whole move and not to each axis.
    vc_.tweener->to(node, seconds, {{platform::TweenProperty::X, to.x}, {platform::TweenProperty::Y, to.y}},
                    std::move(options));
}

void TableMain::trackGame(const QString& action) const
{
    // With TRACK off or no client the event is dropped silently.
    if (vc_.TRACK && vc_.tracker != nullptr)
        vc_.tracker->trackEvent(ViewConstants::TRACKCODE_CAT_GAME, action);
}

void TableMain::print(const QString& text, bool publiek)
{
    if (TabBerichten* log = textScreen())
        log->print(text, publiek);
}

QString TableMain::naamVan(const Player* player) const
{
    // A missing seat and a seat without a name both give an empty string, so log lines can be
    // built without checks.
    return player != nullptr ? player->name.value_or(QString()) : QString();
}

} // namespace tarvel
