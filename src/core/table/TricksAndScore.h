// Every card played reaches the table here: it is placed, the turn moves on, a full trick is
// won and piled, and the game ends after the last trick or early, with its points booked on the
// score sheet. The last trick can be looked at again from the tools.
#pragma once

#include "records/PointsObject.h"
#include "rules/ResultPhrases.h"
#include "rules/Scoring.h"
#include "table/WinnerLines.h"

#include <QPointer>

#include <functional>
#include <vector>

namespace tarvel {

class C_card;
class Game;
class PopupLaatsteSlag;
class TableMain;
struct RoomMessage;
struct ViewConstants;

class TricksAndScore {
public:
    TricksAndScore(TableMain& table, ViewConstants& vc);

    void msgPlayCardListener(const RoomMessage& message);
    // Whether the game goes on after this trick: a decided miserie or solo ends it early.
    bool checkSoloEnMiserie() const;
    void geefpuntenAanTeam(int team, int punten);
    const std::vector<PointsObject>& score() const { return score_; }
    // Runs when a game's row has been booked, before anything else happens.
    void setBookingHook(std::function<void()> hook) { bookingHook_ = std::move(hook); }

    void laatsteSlagInzien();
    void laatsteSlagTerug();
    // The cards are gathered: the last trick's cards are no longer shown.
    void forgetLastTrickView() { laatsteSlagKaarten_.clear(); }

private:
    void placePlayedCard(C_card* card, const RoomMessage& message);
    void resolveTrick(Game& game);
    int slagLeggen(C_card* winner, Game& game);
    void endOfGame(Game& game);
    // What the banner after the game shows; the seats' points are booked already.
    rules::GameResult resultOf(const Game& game, const rules::GameScore& score) const;
    void setSlagenLabels(const Game& game);

    TableMain& table_;
    ViewConstants& vc_;
    std::vector<PointsObject> score_;
    std::function<void()> bookingHook_;
    WinnerLines winnerLines_;
    QPointer<PopupLaatsteSlag> popupLaatsteSlag_;
    std::vector<C_card*> laatsteSlagKaarten_;
};

} // namespace tarvel
