// The shell of the table master: the room, the clients and the computer players it builds,
// the display layers, and the small services every other part of it uses.
#include "table/TableMain.h"

#include "V_constants.h"
#include "ViewConstants.h"
#include "cards/C_card.h"
#include "cards/Deck.h"
#include "computer/ComputerPlayerCode.h"
#include "platform/AnalyticsClient.h"
#include "platform/Tweener.h"
#include "records/Party.h"
#include "records/Player.h"
#include "settings/SaveSettings.h"
#include "ui/PopUpConfirmExit.h"
#include "ui/PopUpManager.h"
#include "ui/ScreenGame.h"
#include "ui/ScreenJoin.h"
#include "ui/ScreenNavigator.h"
#include "ui/ScreenVraagGoogleAnalytics.h"
#include "ui/TabBerichten.h"
#include "ui/TabScore.h"
#include "ui/TabTools.h"
#include "union/Client.h"
#include "union/Room.h"

namespace tarvel {

namespace {
// The order matters: entry i names the agent built with clients[i] and number i + 1, so Jan-01
// plays through computer1_.
const QString COMPUTER_NAMEN[3] = {QStringLiteral("Jan-01"), QStringLiteral("Jef-02"),
                                   QStringLiteral("Jos-03")};
}

// Runs in two stages with onStageReady: here the room, clients and agents come to life, while the
// deck, popup manager and screens wait until the stage exists. Until then deck_ and popupManager_
// are null, which is why the accessors below test for it.
TableMain::TableMain(ViewConstants& vc, V_constants& v, int wallClockMillisecond) : vc_(vc), v_(v)
{
    // Published before setupClients, so that whatever is built there with vc_ can already reach
    // this table.
    vc_.TABLE_MAIN = this;
    setupClients(wallClockMillisecond);
    // The dimming layer starts hidden and fully transparent; buildLayout hands it to the popup
    // manager.
    fuzzy.visible = false;
    fuzzy.alpha = 0;
    // The order of adding is the stacking order: the dimming layer lies over the content and under
    // the overlay that popups use.
    addChild(&content);
    addChild(&fuzzy);
    addChild(&overlay);
}

// Takes the table apart in dependency order: first the listeners, then the rounds, the party and
// the agents. The clients and the room follow as members, in reverse order of declaration, so the
// room goes after the clients that joined it.
TableMain::~TableMain()
{
    // Cleared only while it still points here, so the pointer of another table that has registered
    // since is left alone.
    if (vc_.TABLE_MAIN == this)
        vc_.TABLE_MAIN = nullptr;
    // A listener left in the room would hold a pointer to a destroyed table, so a message type
    // this table newly listens to has to be added to this list as well.
    if (room_)
        for (const QString& name :
             {ViewConstants::MSG_DEAL_CARD, ViewConstants::MSG_NEXT_PLAYER, ViewConstants::MSG_SET_TROEF,
              ViewConstants::MSG_KAARTEN_VERDEELD, ViewConstants::MSG_PLAY_CARD,
              ViewConstants::MSG_VRAAG_GA_JE_ERVOOR, ViewConstants::MSG_NEW_GAME,
              ViewConstants::MSG_ANTWOORD_GA_JE_ERVOOR, ViewConstants::MSG_SHOW_DEAL_BUTTON,
              ViewConstants::MSG_KAARTEN_TERUG_BIJEEN, ViewConstants::MSG_COMPUTER_DEAL,
              ViewConstants::MSG_FOUT_OPNIEUW_HERVERDELEN})
            room_->removeEventListener(name, this);
    // The rounds, the party and the agents let go of the room before it goes.
    rondvraag_.reset();
    afgelopenRondes_.clear();
    party_.reset();
    for (auto& agent : agents_)
        agent.reset();
}

// Builds in a fixed order: clients, agents, room, joining, start. An agent needs its client when
// it is made, and all four clients sit in the room before the first agent starts. vc_.random must
// be set beforehand, since it is dereferenced at once.
void TableMain::setupClients(int wallClockMillisecond)
{
    platform::Random& random = *vc_.random;
    self_client_ = std::make_unique<Client>(wallClockMillisecond, random);
    computer1_ = std::make_unique<Client>(wallClockMillisecond, random);
    computer2_ = std::make_unique<Client>(wallClockMillisecond, random);
    computer3_ = std::make_unique<Client>(wallClockMillisecond, random);
    vc_.SELF = self_client_.get();
    vc_.COMPUTER1 = computer1_.get();
    vc_.COMPUTER2 = computer2_.get();
    vc_.COMPUTER3 = computer3_.get();

    Client* clients[3] = {computer1_.get(), computer2_.get(), computer3_.get()};
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        // The context carries callbacks instead of values, so an agent that asks for the speed or
        // the number of accepted bids gets the figure of that moment. They capture this, so the
        // agents may not outlive the table.
        ComputerContext context{vc_, v_, [this] { return snelheid(); },
                                [this] { return iAantalErvoorgaanGeboden_; },
                                [this] {
                                    return std::vector<IClient*>{self_client_.get(), computer1_.get(),
                                                                 computer2_.get(), computer3_.get()};
                                }};
        // With i = 0 this makes agent "1" on computer1_ with the first name; computer(1) later
        // returns that same agent.
        agents_[i] = std::make_unique<ComputerPlayerCode>(QString::number(i + 1), clients[i],
                                                          COMPUTER_NAMEN[i], std::move(context));
    }
    vc_.COMPUTER1CODE = agents_[0].get();
    vc_.COMPUTER2CODE = agents_[1].get();
    vc_.COMPUTER3CODE = agents_[2].get();

    // Both shared structures get the same raw pointer before anyone joins; room_ keeps the
    // ownership.
    room_ = std::make_unique<Room>();
    vc_.ROOM = room_.get();
    v_.room = room_.get();
    for (Client* client : {self_client_.get(), computer1_.get(), computer2_.get(), computer3_.get()})
        room_->join(client);
    for (auto& agent : agents_)
        agent->startTableForReal();
}

// The steps depend on each other: the deck is published in vc_ first, then the popup manager, and
// only then are the screens set up and the layout completed.
void TableMain::onStageReady()
{
    score_.clear();
    deck_ = std::make_unique<Deck>();
    vc_.deck = deck_.get();
    buildLayout();
    setupScreens();
    completeLayout();
}

void TableMain::buildLayout()
{
    // The manager gets a reference to the settings, so vc_.saveSettings must be set by now,
    // although snelheid() can do without it. fuzzy and overlay are members of this table and are
    // only lent.
    popupManager_ = std::make_unique<PopUpManager>(vc_, *vc_.saveSettings, &fuzzy, &overlay);
    vc_.popupManager = popupManager_.get();
}

const QString& TableMain::selfRole() const
{
    // The result is a reference, so the empty role needs an object that outlives the call.
    static const QString none;
    return self_ != nullptr && self_->role() ? *self_->role() : none;
}

// The slow path of getClientPlayer, for text that is not shared with a seat, or when identifiers
// may be equal. It goes through seats() and not the party's own list, so it also works before that
// list is filled.
Player* TableMain::clientPlayerByText(const QString& id) const
{
    // The last seat with that identifier, should two share one.
    const std::array<Player*, 4> seat = seats();
    for (auto it = seat.rbegin(); it != seat.rend(); ++it)
        if (*it != nullptr && (*it)->hasClientID(id))
            return *it;
    return nullptr;
}

std::array<Player*, 4> TableMain::seats() const
{
    // The empty braces give four null pointers, so callers test each seat and not the array.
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

// Counts from 1: nummer 1 gives agents_[0] and 3 gives agents_[2], while 0 or 4 gives null.
ComputerPlayerCode* TableMain::computer(int nummer) const
{
    if (nummer < 1 || nummer > static_cast<int>(agents_.size()))
        return nullptr;
    return agents_[static_cast<std::size_t>(nummer - 1)].get();
}

// Only asks for confirmation; the game itself goes on until that popup decides.
void TableMain::exitGame()
{
    if (popupManager_)
        popupManager_->addPopUp(std::make_unique<PopUpConfirmExit>(vc_, *popupManager_));
}

platform::Scheduler& TableMain::clock() const
{
    return *vc_.scheduler;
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
    // The callback and then the options are moved along, so neither may be used again after the
    // call.
    options.onComplete = std::move(onComplete);
    vc_.tweener->to(node, seconds, {{platform::TweenProperty::X, to.x}, {platform::TweenProperty::Y, to.y}},
                    std::move(options));
}

void TableMain::trackGame(const QString& action) const
{
    if (vc_.TRACK && vc_.tracker != nullptr)
        vc_.tracker->trackEvent(ViewConstants::TRACKCODE_CAT_GAME, action);
}

// Lines printed before the messages tab exists are dropped, not kept for later.
void TableMain::print(const QString& text, bool publiek)
{
    if (textScreen_)
        textScreen_->print(text, publiek);
}

void TableMain::printLog(const QString& text, bool publiek)
{
    print(text, publiek);
}

QString TableMain::naamVan(const Player* player) const
{
    // A missing player and a player without a name both come out as an empty string, so callers
    // can build log lines without checking.
    return player != nullptr ? player->name.value_or(QString()) : QString();
}

} // namespace tarvel
