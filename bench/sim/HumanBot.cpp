#include "HumanBot.h"

#include "RefereeQuery.h"
#include "cards/C_card.h"
#include "platform/Tweener.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"
#include "table/TableMain.h"
#include "ui/PopUpManager.h"
#include "ui/PopupDeal.h"
#include "ui/PopupKaartLeggen.h"
#include "ui/PopupQuestion.h"

#include <algorithm>
#include <limits>

namespace tarvel::sim {

namespace {

// Keeps the bot's draws apart from the table's own, which come from the party's seed.
constexpr std::uint64_t BOT_SEED_SALT = 0x9e3779b97f4a7c15ULL;

int draw(platform::Random& random, int count)
{
    return static_cast<int>(random.next() * count);
}

bool owns(const scene::Node* ancestor, const scene::Node* node)
{
    for (; node != nullptr; node = node->parent())
        if (node == ancestor)
            return true;
    return false;
}

scene::Point centre(const scene::Rect& r)
{
    return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace

HumanBot::HumanBot(TableMain& table, platform::Scheduler& scheduler, platform::Tweener& tweener,
                   std::uint64_t seed)
    : table_(table), scheduler_(scheduler), tweener_(tweener), random_(seed ^ BOT_SEED_SALT)
{
}

HumanBot::~HumanBot()
{
    scheduler_.cancel(pending_);
}

void HumanBot::look()
{
    if (pending_ != 0 || whatToDo() == Task::None)
        return;
    const double think = THINK_MIN_MS + random_.next() * THINK_RANDOM_MS;
    pending_ = scheduler_.singleShot(think, [this] {
        pending_ = 0;
        act();
    });
}

HumanBot::Task HumanBot::whatToDo() const
{
    const PopUpManager* manager = table_.popupManager();
    if (manager == nullptr)
        return Task::None;
    if (QObject* shown = manager->shownPopup()) {
        if (qobject_cast<PopupDeal*>(shown) != nullptr)
            return Task::Deal;
        if (qobject_cast<PopupQuestion*>(shown) != nullptr)
            return Task::Bid;
        if (qobject_cast<PopupKaartLeggen*>(shown) != nullptr)
            return Task::Confirm;
        return Task::None;
    }
    if (manager->popupOpen() != nullptr || manager->waitingCount() > 0)
        return Task::None;
    return humansTurn() ? Task::PlayCard : Task::None;
}

// The situation is looked at again when the moment comes: what was seen may be gone.
void HumanBot::act()
{
    QObject* shown = table_.popupManager() != nullptr ? table_.popupManager()->shownPopup() : nullptr;
    switch (whatToDo()) {
    case Task::Deal: dealFrom(*qobject_cast<PopupDeal*>(shown)); break;
    case Task::Bid: bidIn(*qobject_cast<PopupQuestion*>(shown)); break;
    case Task::Confirm: confirm(*qobject_cast<PopupKaartLeggen*>(shown)); break;
    case Task::PlayCard: playCard(); break;
    case Task::None: break;
    }
}

void HumanBot::dealFrom(PopupDeal& popup)
{
    popup.setSliderCoupeer(draw(random_, CUT_VALUES));
    ++counts_.deals;
    popup.deal();
}

void HumanBot::bidIn(PopupQuestion& popup)
{
    const BidChoice choice = chooseBid(popup.offer(), popup.gekozenSoort(), random_);
    if (choice.soort != 0)
        popup.setGekozenSoort(choice.soort);
    if (choice.button == BidButton::Abondance)
        popup.setAantalIndex(choice.aantalIndex);
    ++counts_.bids[static_cast<std::size_t>(choice.button)];
    switch (choice.button) {
    case BidButton::Troel: popup.troel(); break;
    case BidButton::Ja: popup.ja(); break;
    case BidButton::Nee: popup.nee(); break;
    case BidButton::Miserie: popup.miserie(); break;
    case BidButton::OpenMiserie: popup.openMiserie(); break;
    case BidButton::SoloSlim: popup.soloSlim(); break;
    case BidButton::Solo: popup.solo(); break;
    case BidButton::Abondance: popup.abondance(); break;
    }
}

void HumanBot::confirm(PopupKaartLeggen& popup)
{
    ++counts_.confirmations;
    popup.leggen();
}

bool HumanBot::humansTurn() const
{
    const Party* party = table_.party();
    const Player* self = table_.getSelf();
    const Game* game = party != nullptr ? party->currentGame() : nullptr;
    if (game == nullptr || self == nullptr || game->gameAfgesloten || game->currentPlayer() != self)
        return false;
    const Round* trick = game->currentRound();
    if (trick == nullptr || trick->cards.size() >= SEAT_COUNT)
        return false;
    return std::none_of(trick->cards.begin(), trick->cards.end(),
                        [self](const C_card* c) { return c->owner == self; });
}

void HumanBot::playCard()
{
    const Party* party = table_.party();
    const Player* self = table_.getSelf();
    const std::vector<C_card*> allowed = acceptedCards(*party, *self);
    if (allowed.empty() || table_.tafel() == nullptr)
        return;
    C_card* card = allowed[static_cast<std::size_t>(draw(random_, static_cast<int>(allowed.size())))];
    ++counts_.cardsDragged;
    drag(*card, centre(table_.tafel()->boundsIn(nullptr)));
}

scene::Node* HumanBot::stage() const
{
    scene::Node* root = &table_;
    while (root->parent() != nullptr)
        root = root->parent();
    return root;
}

// The cards of a hand overlap, each over its left neighbour: a card is touched in the strip
// its right neighbour leaves free.
scene::Point HumanBot::touchPointOf(const C_card& card) const
{
    const scene::Rect rect = card.boundsIn(nullptr);
    double strip = rect.width;
    for (const C_card* other : table_.getSelf()->cards) {
        const double dx = other->boundsIn(nullptr).x - rect.x;
        if (other != &card && dx > 0)
            strip = std::min(strip, dx);
    }
    return {rect.x + strip / 2, rect.y + rect.height / 2};
}

void HumanBot::drag(C_card& card, scene::Point to)
{
    // Where the cards are on screen now, as the next frame would show them.
    tweener_.update();
    scene::Node* root = stage();
    const scene::Point from = touchPointOf(card);
    if (!owns(&card, root->hitTest(from))) {
        ++counts_.missedTouches;
        return;
    }
    scene::TouchDispatcher touch(root);
    touch.dispatch(scene::TouchPhase::Began, from);
    for (int i = 1; i <= DRAG_MOVES; ++i) {
        const double f = static_cast<double>(i) / DRAG_MOVES;
        touch.dispatch(scene::TouchPhase::Moved, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
    touch.dispatch(scene::TouchPhase::Ended, to);
}

}  // namespace tarvel::sim
