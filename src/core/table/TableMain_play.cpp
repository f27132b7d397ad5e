// The human plays by dragging a card onto the table: the drag, the referee, putting a refused
// card back, the confirmation, the throw, and the open-miserie view of the declarer's hand.
#include "table/TableMain.h"

#include "ViewConstants.h"
#include "cards/C_card.h"
#include "platform/Tweener.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"
#include "rules/DealRules.h"
#include "rules/Referee.h"
#include "table/RefereeQuery.h"
#include "rules/TableLayout.h"
#include "settings/SaveSettings.h"
#include "ui/PopUpManager.h"
#include "ui/PopupKaartLeggen.h"
#include "ui/PopupOpenMiserie.h"
#include "union/Room.h"

#include <algorithm>

namespace tarvel {

namespace {
using V = ViewConstants;

scene::Point minus(scene::Point a, scene::Point b)
{
    return {a.x - b.x, a.y - b.y};
}
} // namespace

void TableMain::touchHandlerCard(C_card* card, const scene::TouchEvent& event)
{
    // Only a card that shows its front and is not yet in a trick reacts to touch.
    if (card == nullptr || !card->voorkant.visible || card->inSlag)
        return;
    switch (event.phase) {
    case scene::TouchPhase::Began:
        touchBegan(card, event);
        return;
    case scene::TouchPhase::Moved: {
        scene::Node* screen = gameScreenNode();
        const scene::Point finger = screen ? screen->globalToLocal(event.stage) : event.stage;
        // Keeps the grabbed point of the card under the finger: with the finger at 200 and the
        // card grabbed at 20, its left side goes to 180.
        card->setPosition(minus(finger, card->localStartPos));
        // Each step of the drag is kept, and gooiKaart derives the throw from the last part of
        // this list.
        card->vorigePos.push_back(card->position());
        return;
    }
    case scene::TouchPhase::Ended:
        touchEnded(card, event);
        return;
    }
}

void TableMain::touchBegan(C_card* card, const scene::TouchEvent& event)
{
    onTop(card);
    scene::Node* screen = gameScreenNode();
    const scene::Point finger = screen ? screen->globalToLocal(event.stage) : event.stage;
    // Must be read before the card is moved: the point within the card depends on where the card
    // lies now.
    const scene::Point taken = card->globalToLocal(event.stage);
    card->localStartPos = taken;
    card->setPosition(minus(finger, taken));
    // Starts a fresh history with one point, so a throw cannot reach back into an earlier drag.
    card->vorigePos = {card->position()};
    card->omDraaienNaarVoorkant();
    const Game* game = party_ ? party_->currentGame() : nullptr;
    // In an open miserie, touching a card of another player that is not on the table opens the
    // view of the declarer's hand.
    if (hoogsteModeGeboden_ == V::MODE_OPEN_MISERIE && game != nullptr && card->owner != self_ &&
        !card->opTafel)
        toonOpenMiserieView();
}

void TableMain::touchEnded(C_card* card, const scene::TouchEvent& event)
{
    scene::Node* screen = gameScreenNode();
    const scene::Point finger = screen ? screen->globalToLocal(event.stage) : event.stage;
    card->setPosition(minus(finger, card->localStartPos));
    // Remembered from before the release is handled, because playing the card below can change
    // opTafel.
    const bool lagOpTafel = card->opTafel;
    if (!lagOpTafel) {
        // Both outlines are taken in the same screen's coordinates; any overlap counts as laid on
        // the table.
        const bool opDeTafel = tafel_ && card->boundsIn(screen).intersects(tafel_->boundsIn(screen));
        if (!opDeTafel) {
            kaartTerugLeggen(card);
        } else if (checkKaart(card)) {
            // The dialog answers later and without naming a card, so kaartLeggenJa and
            // kaartLeggenNee take it from this field.
            kaartLeggenKaart_ = card;
            if (PopupKaartLeggen::asks(*vc_.saveSettings)) {
                auto popup =
                    std::make_unique<PopupKaartLeggen>(vc_, *popupManager_, *vc_.saveSettings, *this);
                popup->setTxtKaart(card->naam);
                popupKaartLeggen_ = popupManager_->addPopUp(std::move(popup));
                centerPopup(popupKaartLeggen_);
            } else {
                // What the dialog does when it is made with confirmations off, without making it.
                kaartLeggenJa();
                popupManager_->closeUnshown();
            }
        } else {
            kaartTerugLeggen(card);
        }
    }
    // A card played on release is on its way to its place on the table; that move decides.
    if (lagOpTafel || !card->opTafel)
        gooiKaart(card);
}

// Lets a released card glide on by the distance it covered over the last stretch of the drag. From
// a reference at 100 to a release at 130 that is 30 further, to 160, if the limit allows it.
void TableMain::gooiKaart(C_card* card)
{
    const auto& history = card->vorigePos;
    const scene::Point position = card->position();
    scene::Point reference = position;
    if (!history.empty()) {
        // Subtracting in int gives a negative number for a short history, and the oldest point is
        // then used; in an unsigned type the result would wrap to a huge index.
        const int index = static_cast<int>(history.size()) - THROW_HISTORY;
        reference = history[static_cast<std::size_t>(index > 0 ? index : 0)];
    }
    const double maxThrow = V::MAX_PX_KAARTJES_GOOIEN;
    // The limit holds for each axis separately and in both directions.
    const double dx = std::clamp(position.x - reference.x, -maxThrow, maxThrow);
    const double dy = std::clamp(position.y - reference.y, -maxThrow, maxThrow);
    platform::TweenOptions options;
    options.ease = platform::Ease::ExponentialOut;
    options.onComplete = [this] { reOrderCards(); };
    vc_.tweener->to(
        card, THROW_S,
        {{platform::TweenProperty::X, position.x + dx}, {platform::TweenProperty::Y, position.y + dy}},
        std::move(options));
}

bool TableMain::checkKaart(C_card* card)
{
    // The referee's lines are logged whatever the verdict, so an accepted card can give log lines
    // too.
    const rules::RefereeVerdict verdict = rules::checkKaart(refereeInput(party_.get(), self_, *card));
    for (const rules::LogLine& line : verdict.lines)
        print(line);
    return verdict.accepted;
}

void TableMain::kaartTerugLeggen(C_card* card)
{
    // kaartLeggenNee passes on the remembered card without testing it, so null has to be accepted
    // here.
    if (card == nullptr)
        return;
    const std::uint64_t epoch = tafelEpoch_;
    // startPos is read when the delay is over, so a resize in between still sends the card to its
    // current place. After a gathering or a new deal the card stays out of this.
    later(perSpeed(TERUG_LEGGEN_MS), [this, card, epoch] {
        if (epoch != tafelEpoch_)
            return;
        moveTo(card, perSpeed(TERUG_LEGGEN_S), card->startPos, 0, [this] { reOrderCards(); });
    });
}

void TableMain::kaartLeggenJa()
{
    C_card* card = kaartLeggenKaart_;
    if (card == nullptr)
        return;
    // Cleared before the card is played: the message is delivered at once, and a second yes must
    // find no card.
    kaartLeggenKaart_ = nullptr;
    legKaart(card);
}

void TableMain::kaartLeggenNee()
{
    kaartTerugLeggen(kaartLeggenKaart_);
}

void TableMain::legKaart(C_card* card)
{
    const scene::Point table = tafel_ ? tafel_->position() : scene::Point{};
    RoomMessage message{V::MSG_PLAY_CARD, {}};
    message.data.var(1) = card->naam;
    // Sends the place relative to the table, so it does not depend on where the table stands on
    // this stage. A card at 350 with the table at 300 gives 50 times the scale.
    message.data.var(2) = (card->x - table.x) * rules::PLAY_CARD_SCALE;
    message.data.var(3) = (card->y - table.y) * rules::PLAY_CARD_SCALE;
    message.data.var(4) = selfID_;
    room_->dispatchEvent(message);
}

// Sorts the own hand and numbers it from 0. The cards are raised in that order, so each lies over
// the one before it.
void TableMain::reOrderCards()
{
    if (self_ == nullptr)
        return;
    rules::orderKaarten(self_->cards);
    int index = 0;
    for (C_card* card : self_->cards) {
        card->indexOnPlayer = index++;
        // Cards that hang in a dialog have another parent and must not be pulled out onto the game
        // screen.
        if (card->parent() == gameScreenNode())
            onTop(card);
    }
}

void TableMain::msgNextPlayerListener(const RoomMessage& message)
{
    QString made;
    // The sender is looked up before the scratch text is used again for the next player's ID.
    const Player* sender = getClientPlayer(message.data.var(2).textIn(made));
    if (sender != nullptr && sender->role() == V::ATT_ROLE_MASTER)
        zetGroenVierkant(message.data.var(1).textIn(made));
}

void TableMain::toonOpenMiserieView()
{
    const Game* game = party_->currentGame();
    // The game itself is used without a test, so a current game is a precondition; touchBegan
    // checks it before the call. The hand shown is that of the first player of the first team.
    if (game->teams.empty() || game->teams[0].players.empty() || !popupManager_)
        return;
    auto view = std::make_unique<PopupOpenMiserie>(vc_, *popupManager_);
    view->showCards(game->teams[0].players.front());
    view->setBackHandler([this] { openMiserieTerug(); });
    popupOpenMiserie_ = popupManager_->addPopUp(std::move(view));
    centerPopup(popupOpenMiserie_);
}

void TableMain::openMiserieTerug()
{
    PopupOpenMiserie* view = popupOpenMiserie_;
    if (view == nullptr)
        return;
    // The dialog answers once and is dropped, which unwires its button.
    Player* shown = view->player();
    // The player was read from the view beforehand, since the view must not be used after its
    // removal.
    popupManager_->removePopUp(view);
    if (shown == nullptr)
        return;
    // The cards come back to the front at normal size and fly to their startPos.
    for (C_card* card : shown->cards) {
        onTop(card);
        card->setScale(1);
        moveTo(card, perSpeed(OPEN_MISERIE_TERUG_S), card->startPos);
    }
}

} // namespace tarvel
