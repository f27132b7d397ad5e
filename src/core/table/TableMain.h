// The human's side of the table and the root of its display: it seats the four clients,
// deals, runs the bidding round, referees the human's cards, resolves the tricks, books the
// score and lays the table out. Dealing, bidding, the human's play and the tricks are parts of
// it that keep their own state; the rest of the game talks to the table master.
#pragma once

#include "base/ViewConstants.h"
#include "records/Party.h"
#include "records/PartyHost.h"
#include "records/PointsObject.h"
#include "rules/LogPhrases.h"
#include "scene/Node.h"
#include "settings/SaveSettings.h"
#include "table/DealController.h"
#include "table/HumanPlay.h"
#include "table/RondVraag.h"
#include "table/TableBidding.h"
#include "table/TableEntities.h"
#include "table/TableTimings.h"
#include "table/TricksAndScore.h"
#include "ui/GameTabs.h"
#include "ui/ScreenGame.h"
#include "ui/TableServices.h"
#include "platform/Scheduler.h"

#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tarvel {

class C_card;
class Client;
class ComputerPlayerCode;
class Game;
class PopUpManager;
class Popup;
class PopupDeal;
class PopupKaartLeggen;
class PopupLaatsteSlag;
class PopupOpenMiserie;
class PopupQuestion;
class Room;
class SaveSettings;
class ScreenGame;
class ScreenJoin;
class ScreenNavigator;
class ScreenVraagGoogleAnalytics;
class TabBerichten;
class TabScore;
class TabTools;
struct RoomMessage;
struct V_constants;
struct ViewConstants;

class TableMain final : public scene::Node,
                        public PartyHost,
                        public TableServices,
                        public RondVraag::Host,
                        public TableTimings {
public:
    static constexpr std::uint32_t FUZZY_COLOR = 0xFF333333;
    static constexpr double FUZZY_SIZE = 100;
    static constexpr double TAB_BACKDROP_Y = 477;
    static constexpr double TAB_BACKDROP_HEIGHT = 63;
    static constexpr double TAB_BACKDROP_ALPHA = 0.3;
    static constexpr double CARPET_TILE = 500;
    static constexpr int CARPET_EXTRA_COLUMNS = 1;
    static constexpr int CARPET_EXTRA_ROWS = 2;

    // The room, the four clients and the three computer players are seated already (the table
    // context makes them and keeps them in the registry); this makes the display layers.
    TableMain(ViewConstants& vc, V_constants& v);
    ~TableMain() override;

    // On the stage: the deck, the popup manager and the screens; the join screen shows.
    void onStageReady();

    // --- Start-up and shell ---------------------------------------------------------------
    void setVisuals() override;
    void doBackgroundCarpet();
    void exitGame() override;
    Player* getSelf() const override { return self_; }
    QString selfID() const override { return selfID_; }
    const QString& selfRole() const override;
    // An identifier in a message is a copy of a seat's own; with four different ones, the seat
    // whose text it shares is the only one it can name. Asked for most messages: kept inline.
    Player* getClientPlayer(const QString& id) const override
    {
        if (party_ && party_->seatIDsDiffer)
            for (Player* seat : party_->players)
                if (sharesText(seat->clientID(), id))
                    return seat;
        return clientPlayerByText(id);
    }
    void zetGroenVierkant(const QString& sPlayerID) override;
    void zetGroenVierkant(const Player& seat) override;
    ViewConstants& viewConstants() const override { return vc_; }
    // The tab bar and the three panels under it.
    GameTabs& tabs() { return tabs_; }

    // --- Table start --------------------------------------------------------------------------
    void startTableWithMessage() override;
    C_card* getClientCard(const QString& naam) const;

    // --- Dealing --------------------------------------------------------------------------------
    void sendMsgShowDealButtons() override { dealing_.sendMsgShowDealButtons(); }
    void deal() override { dealing_.deal(); }
    void setTroefSymbol(int soort);
    void setTroefSymbolSilent(int soort);
    void allekaartenTerugBijEenNormaleManier() { dealing_.allekaartenTerugBijEenNormaleManier(); }
    void clickHerverdeel() override;
    void doHerverdeel() override { dealing_.doHerverdeel(); }
    void nieuwSpelleke() { dealing_.nieuwSpelleke(); }
    bool dealBinnen10sec() const { return dealing_.dealBinnen10sec(); }

    // --- Bidding --------------------------------------------------------------------------------
    int iAantalErvoorgaanGeboden() const override { return bidding_.bid().iAantalErvoorgaanGeboden; }
    QString troefLaatsteKaart() const override { return bidding_.bid().troefLaatsteKaart; }
    QString troefSoortGeboden() const override { return bidding_.bid().troefSoortGeboden; }
    void setTroefSoortGeboden(const QString& soort) override { bidding_.bid().troefSoortGeboden = soort; }
    const QString& hoogsteModeGeboden() const { return bidding_.bid().hoogsteModeGeboden; }
    const QString& hoogsteAantalTroevenGeboden() const { return bidding_.bid().hoogsteAantalTroevenGeboden; }
    RondVraag* rondvraag() const { return bidding_.rondvraag(); }
    void printLog(const QString& text, bool publiek) override { print(text, publiek); }

    // --- Playing a card ---------------------------------------------------------------------------
    void touchHandlerCard(C_card* card, const scene::TouchEvent& event)
    {
        humanPlay_.touchHandlerCard(card, event);
    }
    bool checkKaart(C_card* card) { return humanPlay_.checkKaart(card); }
    void kaartTerugLeggen(C_card* card) { humanPlay_.kaartTerugLeggen(card); }
    void kaartLeggenJa() override { humanPlay_.kaartLeggenJa(); }
    void kaartLeggenNee() override { humanPlay_.kaartLeggenNee(); }
    void legKaart(C_card* card) { humanPlay_.legKaart(card); }
    void reOrderCards() { humanPlay_.reOrderCards(); }
    C_card* kaartLeggenKaart() const { return humanPlay_.kaartLeggenKaart(); }

    // --- Tricks and scoring -------------------------------------------------------------------------
    void laatsteSlagInzien() override { tricks_.laatsteSlagInzien(); }
    void laatsteSlagTerug() { tricks_.laatsteSlagTerug(); }
    bool checkSoloEnMiserie() const { return tricks_.checkSoloEnMiserie(); }
    void geefpuntenAanTeam(int team, int punten) { tricks_.geefpuntenAanTeam(team, punten); }
    const std::vector<PointsObject>& score() const { return tricks_.score(); }

    // --- Layout -----------------------------------------------------------------------------------------
    void resize();
    void calculateCartPosSelf();
    void setCardPosSelfEnCardSpatiering();
    void setPlayerPositions();
    void calculateStartPos() override;
    void centerPopup(Popup* popup);
    scene::Point txtPos(int i) const { return txtPos_.at(static_cast<std::size_t>(i)); }

    // --- What the screens, tabs and tests look at ---------------------------------------------------
    // Every card put on top asks for it: kept inline.
    scene::Node* gameScreenNode() override
    {
        return vc_.scrGame != nullptr ? vc_.scrGame->container() : nullptr;
    }
    Party* party() const { return party_.get(); }
    Room* room() const { return vc_.ROOM; }
    Deck* deck() const;
    PopUpManager* popupManager() const;
    Popup* popupOpen() const;
    void popupOpenDirectNull();
    void removePopup();
    Table* tafel() const { return tafel_.get(); }
    scene::Node* troefSymbool() const { return troefSymbool_.get(); }
    scene::Node* selectievierkant() const { return selectievierkant_.get(); }
    scene::Node* lblSlagenTeam1() const { return lblSlagenTeam1_.get(); }
    scene::Node* lblSlagenTeam2() const { return lblSlagenTeam2_.get(); }
    scene::Node* playerTxt(int i) const;
    scene::Node* tabsContainer() const { return tabsContainer_.get(); }
    TabBerichten* textScreen() const { return tabs_.berichten(); }
    TabScore* scoreBord() const { return tabs_.score(); }
    TabTools* toolsTab() const { return tabs_.tools(); }
    ScreenJoin* scrJoin() const;
    ScreenVraagGoogleAnalytics* scrAnalytics() const;
    ScreenNavigator* navigator() const { return navigator_.get(); }
    ScreenGame* scrGame() const { return screenGame_.get(); }
    ComputerPlayerCode* computer(int nummer) const;

    // --- What the table's parts share ----------------------------------------------------------------
    DealController& dealing() { return dealing_; }
    TableBidding& bidding() { return bidding_; }
    HumanPlay& humanPlay() { return humanPlay_; }
    TricksAndScore& tricks() { return tricks_; }
    // The four seats, 0 to 3, from the moment they are made (before the party lists them).
    std::array<Player*, 4> seats() const;
    QString naamVan(const Player* player) const;
    void print(const QString& text, bool publiek = true);
    void print(const rules::LogLine& line) { print(line.text, line.publiek); }
    void trackGame(const QString& action) const;
    // Both trick counters read 0 again.
    void clearTrickCounters();
    // Every delay and move reads it: kept inline.
    double snelheid() const
    {
        return vc_.saveSettings != nullptr ? vc_.saveSettings->snelheid() : SaveSettings::DEFAULT_SNELHEID;
    }
    double perSpeed(double msOrSeconds) const { return msOrSeconds / snelheid(); }
    // A small lambda that copies as plain bytes is kept in the clock's timer itself.
    template <typename F> platform::Scheduler::TimerId later(double ms, F&& callback)
    {
        return clock().singleShot(ms, std::forward<F>(callback));
    }
    platform::Scheduler& clock() const { return *vc_.scheduler; }
    void cancelTimer(platform::Scheduler::TimerId& id);
    // Most moves want no word when they land: those pass no callback at all.
    void moveTo(scene::Node* node, double seconds, scene::Point to, double delaySeconds = 0);
    void moveTo(scene::Node* node, double seconds, scene::Point to, double delaySeconds,
                std::function<void()> onComplete);
    void onTop(scene::Node* node)
    {
        if (scene::Node* screen = gameScreenNode())
            screen->addChild(node);
    }

    scene::Node content;
    WitteVierkant fuzzy{FUZZY_SIZE, FUZZY_SIZE, FUZZY_COLOR};
    scene::Node overlay;

private:
    // Shell (TableMain.cpp, TableMain_screens.cpp).
    void buildLayout();
    void setupScreens();
    void completeLayout();
    void buildTabs();
    void showGameScreen();
    void resizeScreens();
    void makePlayerLabels();
    // getClientPlayer for an identifier that shares no seat's text.
    Player* clientPlayerByText(const QString& id) const;
    void registerListeners();
    void msgKaartenVerdeeldListener(const RoomMessage& message);
    void msgSetTroefListener(const RoomMessage& message);
    void msgNextPlayerListener(const RoomMessage& message);
    void msgKaartenTerugBijeen(const RoomMessage& message);
    // Puts the green square on the seat's place; the seat is named already.
    void placeGreenSquare(const Player* seat);

    // Layout (TableMain_layout.cpp).
    void computeSeatPoints();
    void shiftTable();

    ViewConstants& vc_;
    V_constants& v_;

    std::unique_ptr<Deck> deck_;
    std::unique_ptr<PopUpManager> popupManager_;
    std::unique_ptr<ScreenNavigator> navigator_;
    std::unique_ptr<ScreenGame> screenGame_;
    std::unique_ptr<ScreenJoin> screenJoin_;
    std::unique_ptr<ScreenVraagGoogleAnalytics> screenAnalytics_;

    std::unique_ptr<Party> party_;
    Player* self_ = nullptr;
    int selfI_ = 0;
    QString selfID_;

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
    std::vector<std::unique_ptr<scene::Node>> carpetTiles_;
    std::unique_ptr<scene::Node> selectievierkant_;
    std::array<scene::Point, 4> txtPos_{};

    // The table's parts, each with its own state.
    DealController dealing_{*this, vc_};
    TableBidding bidding_{*this, vc_};
    HumanPlay humanPlay_{*this, vc_};
    TricksAndScore tricks_{*this, vc_};
};

} // namespace tarvel
