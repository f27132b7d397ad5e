// The screens of the table and what lies on the game screen: the join screen, the analytics
// question and the game screen in the navigator; the game screen's fixed controls (the carpet,
// the trump symbol, the trick counters, the table, the tab bar with its panels, the seat names,
// the green square); and the layout pass that places seats, labels, hands, the table and the
// piles for the stage size now.
#pragma once

#include "base/RecordNames.h"
#include "scene/Node.h"
#include "table/TableEntities.h"
#include "ui/GameTabs.h"
#include "ui/ResultBanner.h"

#include <array>
#include <memory>
#include <vector>

namespace tarvel {

class Popup;
class ScreenGame;
class ScreenJoin;
class ScreenNavigator;
class ScreenVraagGoogleAnalytics;
class TableMain;
struct ViewConstants;

class GameScreen {
public:
    static constexpr double TAB_BACKDROP_Y = 477;
    static constexpr double TAB_BACKDROP_HEIGHT = 63;
    static constexpr double TAB_BACKDROP_ALPHA = 0.3;
    static constexpr double CARPET_TILE = 500;
    static constexpr int CARPET_EXTRA_COLUMNS = 1;
    static constexpr int CARPET_EXTRA_ROWS = 2;

    GameScreen(TableMain& table, ViewConstants& vc);
    ~GameScreen();

    // --- Screens ------------------------------------------------------------------------------
    // On the stage: the navigator with its three screens, the game screen's container going into
    // content when it first shows; the join screen shows.
    void setupScreens(scene::Node& content);
    void showGameScreen();
    ScreenNavigator* navigator() const { return navigator_.get(); }
    ScreenGame* scrGame() const { return screenGame_.get(); }
    ScreenJoin* scrJoin() const { return screenJoin_.get(); }
    ScreenVraagGoogleAnalytics* scrAnalytics() const { return screenAnalytics_.get(); }

    // --- The fixed controls ------------------------------------------------------------------
    // Once, when the game screen first shows; the seat names are made at the table start.
    void setVisuals();
    void makePlayerLabels();
    void makeGreenSquare();
    // Puts the green square on the seat's place; the seat is named already.
    void placeGreenSquare(const Player* seat);
    // The trump symbol, announced in the log or not.
    void setTroefSymbol(int soort);
    void setTroefSymbolSilent(int soort);
    void doBackgroundCarpet();
    // Both trick counters read 0 again.
    void clearTrickCounters();

    GameTabs& tabs() { return tabs_; }
    const GameTabs& tabs() const { return tabs_; }
    // Over the table in the pause after a game.
    ResultBanner& resultBanner() { return resultBanner_; }
    Table* tafel() const { return tafel_.get(); }
    scene::Node* troefSymbool() const { return troefSymbool_.get(); }
    scene::Node* selectievierkant() const { return selectievierkant_.get(); }
    scene::Node* lblSlagenTeam1() const { return lblSlagenTeam1_.get(); }
    scene::Node* lblSlagenTeam2() const { return lblSlagenTeam2_.get(); }
    scene::Node* playerTxt(int i) const;
    scene::Node* tabsContainer() const { return tabsContainer_.get(); }

    // --- Layout -------------------------------------------------------------------------------
    void resize();
    void calculateCartPosSelf();
    void setCardPosSelfEnCardSpatiering();
    void setPlayerPositions();
    void calculateStartPos();
    void centerPopup(Popup* popup);
    scene::Point txtPos(int i) const { return txtPos_.at(static_cast<std::size_t>(i)); }

private:
    void buildTabs();
    void resizeScreens();
    void computeSeatPoints();
    void shiftTable();

    TableMain& table_;
    ViewConstants& vc_;

    std::unique_ptr<ScreenNavigator> navigator_;
    std::unique_ptr<ScreenGame> screenGame_;
    std::unique_ptr<ScreenJoin> screenJoin_;
    std::unique_ptr<ScreenVraagGoogleAnalytics> screenAnalytics_;

    // The game screen's controls, built by setVisuals.
    bool visualsBuilt_ = false;
    std::unique_ptr<scene::Node> troefSymbool_;
    std::unique_ptr<scene::Node> troefImage_;
    std::unique_ptr<scene::Node> lblSlagenTeam1_;
    std::unique_ptr<scene::Node> lblSlagenTeam2_;
    std::unique_ptr<Table> tafel_;
    std::unique_ptr<scene::Node> tabsContainer_;
    std::unique_ptr<WitteVierkant> tabBackdrop_;
    std::array<std::unique_ptr<scene::Node>, 4> playerTxt_;
    GameTabs tabs_;
    ResultBanner resultBanner_;
    std::vector<std::unique_ptr<scene::Node>> carpetTiles_;
    std::unique_ptr<scene::Node> selectievierkant_;
    std::array<scene::Point, 4> txtPos_{};
};

} // namespace tarvel
