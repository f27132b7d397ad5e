// The layout pass: seats, name labels, the table, the hands, team 2's pile and the trick
// counters for the stage size now; the cards on the table keep their place on it.
#include "table/TableMain.h"

#include "base/ViewConstants.h"
#include "cards/C_card.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"
#include "rules/DealRules.h"
#include "rules/TableLayout.h"
#include "ui/PopUpManager.h"
#include "ui/PopupQuestion.h"
#include "ui/TabBerichten.h"
#include "ui/TabScore.h"
#include "ui/TabTools.h"

#include <cmath>

namespace tarvel {

namespace {
scene::Point toPoint(const rules::LayoutPoint& p)
{
    return {p.x, p.y};
}
} // namespace

// Lays everything out again for the stage size now in vc_. The order matters: the seat points come
// first, setPlayerPositions copies them to the players, and calculateStartPos places the cards
// from those player positions. Without a party only the screens, the carpet, an open popup and the
// seat points are brought up to date.
void TableMain::resize()
{
    resizeScreens();
    doBackgroundCarpet();
    if (Popup* open = popupOpen()) {
        popupManager_->resize();
        open->resize();
    }
    computeSeatPoints();
    if (!party_)
        return;
    calculateCartPosSelf();
    if (tafel_) {
        shiftTable();
        if (auto* question = dynamic_cast<PopupQuestion*>(popupOpen()))
            question->resize();
        else
            setCardPosSelfEnCardSpatiering();
    }
    if (lblSlagenTeam1_)
        lblSlagenTeam1_->setPosition(toPoint(rules::lblSlagenTeam1Point()));
    if (lblSlagenTeam2_)
        lblSlagenTeam2_->setPosition(toPoint(rules::lblSlagenTeam2Point(vc_.tableStageWidth)));
    setPlayerPositions();
    calculateStartPos();
    tabs_.setStageHeight(vc_.tableStageHeight);
    // The marker was placed for the old seat positions, so it is set again once the players have
    // their new ones; an empty id means that no seat is marked.
    if (!vc_.playerIDGroeneVierkant.isEmpty())
        zetGroenVierkant(vc_.playerIDGroeneVierkant);
    if (TabTools* tools = tabs_.tools())
        tools->resize();
}

// Fixes which screen side each numbered point stands for: 1 is right, 2 bottom, 3 left and 4 top.
// setPlayerPositions lists the points in this same order, so a change here must be made there too.
void TableMain::computeSeatPoints()
{
    const rules::SeatPoints seats = rules::seatPoints(vc_.tableStageWidth);
    vc_.PLAYER1XY = toPoint(seats[rules::RIGHT]);
    vc_.PLAYER2XY = toPoint(seats[rules::BOTTOM]);
    vc_.PLAYER3XY = toPoint(seats[rules::LEFT]);
    vc_.PLAYER4XY = toPoint(seats[rules::TOP]);
    const rules::SeatPoints labels = rules::labelPoints(seats);
    for (std::size_t i = 0; i < txtPos_.size(); ++i)
        txtPos_[i] = toPoint(labels[i]);
}

// Moves the table to its place for the new width and takes the cards of the current trick along.
// With the table going from x 300 to x 250, d is 50 and each card moves 50 to the left. A shift of
// less than one whole unit leaves the cards alone.
void TableMain::shiftTable()
{
    const double before = std::trunc(tafel_->x);
    tafel_->setPosition(toPoint(rules::tablePoint(vc_.tableStageWidth, tafel_->tableWidth())));
    const double d = std::trunc(before - tafel_->x);
    const Game* game = party_->currentGame();
    const Round* trick = game ? game->currentRound() : nullptr;
    if (d == 0 || trick == nullptr)
        return;
    for (C_card* card : trick->cards)
        card->x -= d;
}

void TableMain::calculateCartPosSelf()
{
    const rules::HandSpacing s = rules::calculateCartPosSelf(static_cast<int>(vc_.tableStageWidth));
    vc_.CARD_SPATIEERING = s.spatiering;
    vc_.CARD_POS_SELF = s.posSelf;
}

// Unlike calculateCartPosSelf, this starts from the hand position already in vc_, so that value
// has to be filled in before the call.
void TableMain::setCardPosSelfEnCardSpatiering()
{
    const rules::HandSpacing s =
        rules::setCardPosSelfEnCardSpatiering(static_cast<int>(vc_.tableStageWidth), vc_.CARD_POS_SELF);
    vc_.CARD_SPATIEERING = s.spatiering;
    vc_.CARD_POS_SELF = s.posSelf;
}

// Seats the players around the human: seatPointFor turns a seat number and the human's own into an
// index, and that one index picks both the player's point and the place of the name label. Labels
// that are not made yet are skipped.
void TableMain::setPlayerPositions()
{
    if (!party_)
        return;
    const scene::Point points[4] = {vc_.PLAYER1XY, vc_.PLAYER2XY, vc_.PLAYER3XY, vc_.PLAYER4XY};
    for (Player* player : seats()) {
        const auto where = static_cast<std::size_t>(rules::seatPointFor(player->i, selfI_));
        player->position = points[where];
        if (scene::Node* label = playerTxt(player->i))
            label->setPosition(txtPos_[where]);
    }
}

// Gives the cards their resting places and puts them there at once, without a flight. It reads
// player->position, so setPlayerPositions must have run for the present stage size. Cards on the
// table keep their place, because a played card has left the hand or carries opTafel.
void TableMain::calculateStartPos()
{
    calculateCartPosSelf();
    if (!party_)
        return;
    const bool vraagOpen = dynamic_cast<PopupQuestion*>(popupOpen()) != nullptr;
    for (Player* player : seats()) {
        const rules::LayoutPoint seat{player->position.x, player->position.y};
        if (player == self_) {
            // While a PopupQuestion is open the human's hand is left where it is; the other three
            // hands are still placed.
            if (vraagOpen)
                continue;
            // Comes before the loop, which takes each card's place in the fan from indexOnPlayer.
            reOrderCards();
            for (C_card* card : player->cards) {
                card->startPos = toPoint(rules::handCardPoint({vc_.CARD_SPATIEERING, vc_.CARD_POS_SELF},
                                                              card->indexOnPlayer, seat));
                card->setPosition(card->startPos);
            }
            continue;
        }
        for (C_card* card : player->cards)
            if (!card->inSlag && !card->opTafel) {
                card->startPos = toPoint(rules::seatCardPoint(seat));
                card->setPosition(card->startPos);
            }
    }
    const Game* game = party_->currentGame();
    // The size check guards the use of teams[1] below. A closed game is skipped because its cards
    // are about to be gathered or already have been.
    if (vraagOpen || game == nullptr || game->gameAfgesloten || game->teams.size() < 2)
        return;
    const scene::Point pile = toPoint(rules::pilePoint(1, vc_.tableStageWidth));
    for (const Round* slag : game->teams[1].slagen)
        for (C_card* card : slag->cards) {
            card->startPos = pile;
            card->setPosition(pile);
        }
}

// Centres the popup now and once more after a fixed 250 ms, whatever the speed setting.
void TableMain::centerPopup(Popup* popup)
{
    if (!popupManager_ || popup == nullptr)
        return;
    popupManager_->centerPopUp(popup);
    // A QPointer turns null when its object is destroyed, so a popup closed within the wait is not
    // touched by the timer.
    QPointer<Popup> guarded(popup);
    later(CENTER_POPUP_AGAIN_MS, [this, guarded] {
        if (guarded)
            popupManager_->centerPopUp(guarded);
    });
}

} // namespace tarvel
