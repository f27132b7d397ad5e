/*
 * Turns touches on a card into movement of its node and, on a release over the table, into a play
 * message to the room. Began notes where the finger holds the card, Moved keeps that spot under
 * the finger and records the path, and Ended either offers the card to the referee or sends it
 * back. An accepted card waits in kaartLeggenKaart_ until kaartLeggenJa plays it, at once or after
 * the confirmation popup. A released card that did not reach the table glides on a little, after
 * which the hand is put in order again. Touching another player's card in an open miserie brings
 * up a separate view of that hand.
 */
#include "table/HumanPlay.h"

#include "base/InputJournal.h"
#include "base/ViewConstants.h"
#include "cards/C_card.h"
#include "platform/Tweener.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"
#include "rules/DealRules.h"
#include "rules/Referee.h"
#include "rules/TableLayout.h"
#include "settings/SaveSettings.h"
#include "table/RefereeQuery.h"
#include "table/TableMain.h"
#include "ui/PopUpManager.h"
#include "ui/PopupKaartLeggen.h"
#include "ui/PopupOpenMiserie.h"
#include "union/Room.h"

#include <algorithm>

namespace tarvel {

namespace {
using V = ViewConstants;
using T = TableTimings;

scene::Point minus(scene::Point a, scene::Point b)
{
    return {a.x - b.x, a.y - b.y};
}
} // namespace

HumanPlay::HumanPlay(TableMain& table, ViewConstants& vc) : table_(table), vc_(vc) {}

void HumanPlay::touchHandlerCard(C_card* card, const scene::TouchEvent& event)
{
    const InputScope input(vc_.inputs);
    // Tested before the input is recorded, so touches on a card that is face down or has inSlag
    // set leave no entry in the journal.
    if (card == nullptr || !card->voorkant.visible || card->inSlag)
        return;
    input.take({InputKind::Kaart,
                {static_cast<double>(card->deckIndex), static_cast<double>(event.phase), event.stage.x,
                 event.stage.y}});
    switch (event.phase) {
    case scene::TouchPhase::Began:
        touchBegan(card, event);
        return;
    case scene::TouchPhase::Moved: {
        scene::Node* screen = table_.gameScreenNode();
        const scene::Point finger = screen ? screen->globalToLocal(event.stage) : event.stage;
        // The grip point stays under the finger: with the finger at (300, 200) and a grip of (20,
        // 30) the card goes to (280, 170).
        card->setPosition(minus(finger, card->localStartPos));
        card->vorigePos.push_back(card->position());
        return;
    }
    case scene::TouchPhase::Ended:
        touchEnded(card, event);
        return;
    }
}

void HumanPlay::touchBegan(C_card* card, const scene::TouchEvent& event)
{
    table_.onTop(card);
    scene::Node* screen = table_.gameScreenNode();
    const scene::Point finger = screen ? screen->globalToLocal(event.stage) : event.stage;
    // Must be read before setPosition, because moving the card changes what the same stage point
    // is in its local coordinates.
    const scene::Point taken = card->globalToLocal(event.stage);
    card->localStartPos = taken;
    card->setPosition(minus(finger, taken));
    // The history starts afresh with each touch, so a throw is measured over this drag alone.
    card->vorigePos = {card->position()};
    card->omDraaienNaarVoorkant();
    const Party* party = table_.party();
    const Game* game = party != nullptr ? party->currentGame() : nullptr;
    // Applies only to cards of other players that are not on the table; the player's own cards are
    // simply dragged.
    if (table_.hoogsteModeGeboden() == V::MODE_OPEN_MISERIE && game != nullptr &&
        card->owner != table_.getSelf() && !card->opTafel)
        toonOpenMiserieView();
}

void HumanPlay::touchEnded(C_card* card, const scene::TouchEvent& event)
{
    scene::Node* screen = table_.gameScreenNode();
    const scene::Point finger = screen ? screen->globalToLocal(event.stage) : event.stage;
    card->setPosition(minus(finger, card->localStartPos));
    // Remembered before the drop, since playing the card can set opTafel during this call. A card
    // that already lay on the table is not offered to the referee again and only gets the throw
    // below.
    const bool lagOpTafel = card->opTafel;
    if (!lagOpTafel) {
        const Table* tafel = table_.tafel();
        // Any overlap of the two bounds counts as on the table; the finger itself need not be over
        // it. Both are taken relative to the same node so that they can be compared.
        const bool opDeTafel = tafel && card->boundsIn(screen).intersects(tafel->boundsIn(screen));
        if (opDeTafel)
            dropOnTable(card);
        else
            kaartTerugLeggen(card);
    }
    // A card played on release is on its way to its place on the table; that move decides.
    if (lagOpTafel || !card->opTafel)
        throwCard(card);
}

void HumanPlay::dropOnTable(C_card* card)
{
    if (!checkKaart(card)) {
        kaartTerugLeggen(card);
        return;
    }
    // Set before either branch, because kaartLeggenJa takes the card from here, whether it is
    // called directly or from the dialog.
    kaartLeggenKaart_ = card;
    PopUpManager& popups = *table_.popupManager();
    if (PopupKaartLeggen::asks(*vc_.saveSettings)) {
        auto popup = std::make_unique<PopupKaartLeggen>(vc_, popups, *vc_.saveSettings, table_);
        popup->setTxtKaart(card->naam);
        popupKaartLeggen_ = popups.addPopUp(std::move(popup));
        table_.screen().centerPopup(popupKaartLeggen_);
    } else {
        // What the dialog does when it is made with confirmations off, without making it.
        kaartLeggenJa();
        popups.closeUnshown();
    }
}

void HumanPlay::throwCard(C_card* card)
{
    const auto& history = card->vorigePos;
    const scene::Point position = card->position();
    scene::Point reference = position;
    if (!history.empty()) {
        // Looks back THROW_HISTORY entries, or to the first entry when the drag was shorter. A tap
        // without moves has one entry equal to the position, so the throw is zero.
        const int index = static_cast<int>(history.size()) - THROW_HISTORY;
        reference = history[static_cast<std::size_t>(index > 0 ? index : 0)];
    }
    const double maxThrow = V::MAX_PX_KAARTJES_GOOIEN;
    // The glide repeats the recent movement: from reference x 260 to position x 300 the card goes
    // on to 340, if the limit allows 40. Each axis is limited on its own, which also bounds a jump
    // between two distant touch points.
    const double dx = std::clamp(position.x - reference.x, -maxThrow, maxThrow);
    const double dy = std::clamp(position.y - reference.y, -maxThrow, maxThrow);
    platform::TweenOptions options;
    options.ease = platform::Ease::ExponentialOut;
    options.onComplete = [this] { reOrderCards(); };
    vc_.tweener->to(
        card, T::THROW_S,
        {{platform::TweenProperty::X, position.x + dx}, {platform::TweenProperty::Y, position.y + dy}},
        std::move(options));
}

bool HumanPlay::checkKaart(C_card* card)
{
    const rules::RefereeVerdict verdict =
        rules::checkKaart(refereeInput(table_.party(), table_.getSelf(), *card));
    // The referee's lines are printed for accepted and refused cards alike, before the caller acts
    // on the verdict.
    for (const rules::LogLine& line : verdict.lines)
        table_.print(line);
    return verdict.accepted;
}

void HumanPlay::kaartTerugLeggen(C_card* card)
{
    if (card == nullptr)
        return;
    // The epoch is noted now and compared after the delay, so a card is not pulled back once the
    // dealing has moved on to another epoch. startPos is read only when the delay ends, so a place
    // assigned in the meantime is the one used.
    const std::uint64_t epoch = table_.dealing().epoch();
    table_.later(table_.perSpeed(T::TERUG_LEGGEN_MS), [this, card, epoch] {
        if (epoch != table_.dealing().epoch())
            return;
        table_.moveTo(card, table_.perSpeed(T::TERUG_LEGGEN_S), card->startPos, 0,
                      [this] { reOrderCards(); });
    });
}

void HumanPlay::kaartLeggenJa()
{
    C_card* card = kaartLeggenKaart_;
    if (card == nullptr)
        return;
    // Cleared before the card is played, so a second call finds nothing waiting and cannot play it
    // twice.
    kaartLeggenKaart_ = nullptr;
    legKaart(card);
}

void HumanPlay::kaartLeggenNee()
{
    kaartTerugLeggen(kaartLeggenKaart_);
}

void HumanPlay::legKaart(C_card* card)
{
    const Table* tafel = table_.tafel();
    // The message carries the card's offset from the table, not its screen position: card x 500
    // with table x 420 sends 80 times PLAY_CARD_SCALE. Without a table the offset is taken from
    // the origin.
    const scene::Point table = tafel ? tafel->position() : scene::Point{};
    RoomMessage message{V::MSG_PLAY_CARD, {}};
    message.data.var(1) = card->naam;
    message.data.var(2) = (card->x - table.x) * rules::PLAY_CARD_SCALE;
    message.data.var(3) = (card->y - table.y) * rules::PLAY_CARD_SCALE;
    message.data.var(4) = table_.selfID();
    table_.room()->dispatchEvent(message);
    // The watcher hears of the card after the room's dispatch has returned.
    if (watcher_ != nullptr)
        watcher_->played(card);
}

void HumanPlay::reOrderCards()
{
    Player* self = table_.getSelf();
    if (self == nullptr)
        return;
    rules::orderKaarten(self->cards);
    int index = 0;
    // Cards are raised in sorted order, so each lies over the one before it. A card whose parent
    // is not the game screen still gets its index but is not raised.
    for (C_card* card : self->cards) {
        card->indexOnPlayer = index++;
        if (card->parent() == table_.gameScreenNode())
            table_.onTop(card);
    }
}

void HumanPlay::toonOpenMiserieView()
{
    // Relies on touchBegan having checked that party and game exist. The hand shown is that of the
    // first player of the first team, whichever card was touched.
    const Game* game = table_.party()->currentGame();
    PopUpManager* popups = table_.popupManager();
    if (game->teams.empty() || game->teams[0].players.empty() || popups == nullptr)
        return;
    auto view = std::make_unique<PopupOpenMiserie>(vc_, *popups);
    view->showCards(game->teams[0].players.front());
    view->setBackHandler([this] { openMiserieTerug(); });
    popupOpenMiserie_ = popups->addPopUp(std::move(view));
    table_.screen().centerPopup(popupOpenMiserie_);
}

void HumanPlay::openMiserieTerug()
{
    PopupOpenMiserie* view = popupOpenMiserie_;
    if (view == nullptr)
        return;
    // The dialog answers once and is dropped, which unwires its button.
    Player* shown = view->player();
    table_.popupManager()->removePopUp(view);
    if (shown == nullptr)
        return;
    // Raising the cards in hand order restores their overlap; the scale goes back to 1 at once,
    // while the way to startPos is animated.
    for (C_card* card : shown->cards) {
        table_.onTop(card);
        card->setScale(1);
        table_.moveTo(card, table_.perSpeed(T::OPEN_MISERIE_TERUG_S), card->startPos);
    }
}

} // namespace tarvel
