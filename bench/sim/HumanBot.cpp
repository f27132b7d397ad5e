#include "HumanBot.h"

#include "table/RefereeQuery.h"
#include "cards/C_card.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"
#include "table/TableContext.h"
#include "table/TableMain.h"
#include "ui/PopUpManager.h"
#include "ui/PopupDeal.h"
#include "ui/PopupKaartLeggen.h"
#include "ui/PopupQuestion.h"

#include <algorithm>

namespace tarvel::sim {

namespace {

// Keeps the bot's draws apart from the table's own, which come from the party's seed.
constexpr std::uint64_t BOT_SEED_SALT = 0x9e3779b97f4a7c15ULL;

int draw(platform::Random& random, int count)
{
    return static_cast<int>(random.next() * count);
}

HumanActions::Bid asAction(BidButton button)
{
    switch (button) {
    case BidButton::Troel:
        return HumanActions::Bid::Troel;
    case BidButton::Ja:
        return HumanActions::Bid::Ja;
    case BidButton::Nee:
        return HumanActions::Bid::Nee;
    case BidButton::Miserie:
        return HumanActions::Bid::Miserie;
    case BidButton::OpenMiserie:
        return HumanActions::Bid::OpenMiserie;
    case BidButton::SoloSlim:
        return HumanActions::Bid::SoloSlim;
    case BidButton::Solo:
        return HumanActions::Bid::Solo;
    case BidButton::Abondance:
        return HumanActions::Bid::Abondance;
    }
    return HumanActions::Bid::Nee;
}

// The dialog shown asks for what the human does next; any other dialog waits for no answer.
HumanBot::Task taskForDialog(QObject* shown)
{
    if (qobject_cast<PopupDeal*>(shown) != nullptr)
        return HumanBot::Task::Deal;
    if (qobject_cast<PopupQuestion*>(shown) != nullptr)
        return HumanBot::Task::Bid;
    if (qobject_cast<PopupKaartLeggen*>(shown) != nullptr)
        return HumanBot::Task::Confirm;
    return HumanBot::Task::None;
}

} // namespace

HumanBot::HumanBot(TableContext& context, std::uint64_t seed)
    : context_(context), table_(context.table()), hands_(context), random_(seed ^ BOT_SEED_SALT)
{
}

HumanBot::HumanBot(TableContext& context, const HumanBot& before)
    : context_(context), table_(context.table()), hands_(context), random_(before.random_),
      counts_(before.counts_), coveredLooks_(before.coveredLooks_)
{
    if (before.pending_ != 0)
        actAt(before.pendingAt_);
}

HumanBot::~HumanBot()
{
    context_.scheduler().cancel(pending_);
}

// Whose turn the game names, read off the game itself: when it is another seat, it is not the
// human's turn. Anything else is left to the full question.
inline bool HumanBot::seatToPlayMayBeHumans() const
{
    const Party* party = table_.party();
    if (party == nullptr || party->games.empty())
        return false;
    const int seat = party->games.back()->currentPlayerI();
    if (seat < 0 || static_cast<std::size_t>(seat) >= party->players.size())
        return true;
    return party->players[static_cast<std::size_t>(seat)] == table_.getSelf();
}

// Asked after every step of the clock, so the cheap questions come first: mostly the
// computers are playing and no dialog is open.
inline HumanBot::Task HumanBot::taskNow() const
{
    const PopUpManager* manager = table_.popupManager();
    if (manager == nullptr)
        return Task::None;
    if (QObject* shown = manager->shownPopup())
        return taskForDialog(shown);
    if (manager->popupOpen() != nullptr || !seatToPlayMayBeHumans() || manager->waitingCount() > 0 ||
        !humansTurn())
        return Task::None;
    return Task::PlayCard;
}

// The same question for those outside the bot (the driver's failure messages, the tests).
HumanBot::Task HumanBot::whatToDo() const
{
    return taskNow();
}

void HumanBot::look()
{
    if (pending_ == 0 && taskNow() != Task::None)
        startThinking();
}

void HumanBot::startThinking()
{
    const double think = THINK_MIN_MS + random_.next() * THINK_RANDOM_MS;
    // The same sum the clock makes of a delay, so the moment is the one a delay would give.
    actAt(context_.scheduler().now() + std::max(think, 0.0));
}

// The human is no part of the table: its moments are the clock's outside timers.
void HumanBot::actAt(double ms)
{
    pendingAt_ = ms;
    pending_ = context_.scheduler().outsideSingleShotAt(ms, [this] {
        pending_ = 0;
        act();
    });
}

// The situation is looked at again when the moment comes: what was seen may be gone.
void HumanBot::act()
{
    switch (taskNow()) {
    case Task::Deal:
        deal();
        break;
    case Task::Bid:
        bid();
        break;
    case Task::Confirm:
        confirm();
        break;
    case Task::PlayCard:
        playCard();
        break;
    case Task::None:
        break;
    }
}

void HumanBot::deal()
{
    ++counts_.deals;
    hands_.pressDeal(draw(random_, CUT_VALUES));
}

PopupQuestion* HumanBot::biddingPopup() const
{
    const PopUpManager* manager = table_.popupManager();
    return manager != nullptr ? qobject_cast<PopupQuestion*>(manager->shownPopup()) : nullptr;
}

void HumanBot::bid()
{
    const PopupQuestion* popup = biddingPopup();
    const BidChoice choice = chooseBid(popup->offer(), popup->gekozenSoort(), random_);
    const QString aantal =
        choice.button == BidButton::Abondance ? popup->aantalItems().value(choice.aantalIndex) : QString();
    ++counts_.bids[static_cast<std::size_t>(choice.button)];
    hands_.answer(asAction(choice.button), choice.soort, aantal);
}

void HumanBot::confirm()
{
    ++counts_.confirmations;
    hands_.confirmCard();
}

// A card of the trick of the human's own means it played already and waits for the others.
bool HumanBot::humansTurn() const
{
    if (!hands_.myTurn())
        return false;
    const Player* self = table_.getSelf();
    const Round* trick = table_.party()->currentGame()->currentRound();
    return std::none_of(trick->cards.begin(), trick->cards.end(),
                        [self](const C_card* c) { return c->owner == self; });
}

void HumanBot::playCard()
{
    const std::vector<C_card*> allowed = acceptedCards(*table_.party(), *table_.getSelf());
    if (allowed.empty()) {
        ++counts_.noCardAllowed;
        return;
    }
    C_card* card = allowed[static_cast<std::size_t>(draw(random_, static_cast<int>(allowed.size())))];
    // Where the cards are on screen now, as the next frame would show them.
    context_.tweener().update();
    const HumanActions::Drag drag = hands_.dragShownCardToTable(card);
    if (drag == HumanActions::Drag::Covered && coveredLooks_ < MAX_COVERED_LOOKS) {
        ++coveredLooks_;
        look();
        return;
    }
    coveredLooks_ = 0;
    ++counts_.cardsDragged;
    if (drag != HumanActions::Drag::Dragged)
        ++counts_.missedTouches;
}

} // namespace tarvel::sim
