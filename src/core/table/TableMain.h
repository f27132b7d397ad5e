// The human's side of the table and the root of its display: it seats the four clients,
// deals, runs the bidding round, referees the human's cards, resolves the tricks, books the
// score and lays the table out. Its work is split by concern over the TableMain_*.cpp files.
#pragma once

#include "ViewConstants.h"
#include "records/Party.h"
#include "records/PartyHost.h"
#include "records/PointsObject.h"
#include "rules/LogPhrases.h"
#include "scene/Node.h"
#include "settings/SaveSettings.h"
#include "table/RondVraag.h"
#include "table/TableEntities.h"
#include "table/WinnerLines.h"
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
class Deck;
class Game;
class Party;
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

class TableMain final : public scene::Node, public PartyHost, public TableServices, public RondVraag::Host {
public:
    // Delays in milliseconds (movements in seconds) at speed 1; those marked so are divided by
    // the speed setting, the others are fixed.
    static constexpr double START_SHUFFLE_AGAIN_MS = 10;       // / snelheid
    static constexpr double START_SHUFFLE_LAST_MS = 25;        // / snelheid
    static constexpr double FIRST_DEAL_REQUEST_MS = 1000;      // / snelheid
    static constexpr double RESIZE_AGAIN_MS = 1000;            // fixed
    static constexpr double COMPUTER_DEAL_GUARD_MS = 10000;    // fixed
    static constexpr double DEAL_FLIGHT_S = 1;                 // / snelheid
    static constexpr double DEAL_FAN_STEP_S = 0.1;             // per card of the hand, / snelheid
    static constexpr double LAATSTE_KAART_DELAY_MS = 2500;     // / snelheid
    static constexpr double LAATSTE_KAART_HEEN_S = 0.9;        // fixed
    static constexpr double LAATSTE_KAART_TERUG_S = 0.9;       // / snelheid
    static constexpr double LAATSTE_KAART_TERUG_NA_S = 1.9;    // / snelheid
    static constexpr double GATHER_FLIGHT_S = 1;               // / snelheid
    static constexpr double GATHER_SHUFFLE_AGAIN_MS = 10;      // fixed
    static constexpr double GATHER_SHUFFLE_LAST_MS = 25;       // fixed
    static constexpr double NAAR_HET_MIDDEN_MS = 200;          // / snelheid
    static constexpr double NAAR_HET_MIDDEN_S = 0.5;           // / snelheid
    static constexpr double HERVERDEEL_DEAL_REQUEST_MS = 1000; // / snelheid
    static constexpr double TERUG_LEGGEN_MS = 100;             // / snelheid
    static constexpr double TERUG_LEGGEN_S = 1;                // / snelheid
    static constexpr double THROW_S = 0.1;                     // fixed, exponential ease-out
    static constexpr double PLAY_FLIGHT_S = 1;                 // / snelheid
    static constexpr double PILE_DELAY_S = 3;                  // / snelheid
    static constexpr double PILE_FLIGHT_S = 1;                 // / snelheid
    static constexpr double FACE_DOWN_MS = 2500;               // / snelheid
    static constexpr double NIEUW_SPELLEKE_MS = 4000;          // / snelheid
    static constexpr double LAATSTE_SLAG_FLIGHT_S = 1;         // / snelheid
    static constexpr double OPEN_MISERIE_TERUG_S = 1;          // / snelheid
    static constexpr double CENTER_POPUP_AGAIN_MS = 250;       // fixed
    static constexpr int THROW_HISTORY = 4;

    static constexpr std::uint32_t FUZZY_COLOR = 0xFF333333;
    static constexpr double FUZZY_SIZE = 100;
    static constexpr double TAB_BAR_Y = 480;
    static constexpr double TAB_BAR_GAP = 5;
    static constexpr double TABS_Y = TAB_BAR_Y + 60;
    static constexpr double TAB_BACKDROP_Y = 477;
    static constexpr double TAB_BACKDROP_WIDTH = 450;
    static constexpr double TAB_BACKDROP_HEIGHT = 63;
    static constexpr double TAB_BACKDROP_ALPHA = 0.3;
    static constexpr double CARPET_TILE = 500;
    static constexpr int CARPET_EXTRA_COLUMNS = 1;
    static constexpr int CARPET_EXTRA_ROWS = 2;

    enum class Tab { Berichten, Score, Tools };

    // Builds the room, the four clients (their identifiers from the wall clock's millisecond)
    // and the three computer players, and lets them listen; then the display layers.
    TableMain(ViewConstants& vc, V_constants& v, int wallClockMillisecond);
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
    void zetGroenVierkantOp(const Player& seat) override;
    ViewConstants& viewConstants() const override { return vc_; }
    void openBerichten();
    void openScore();
    void openTools();
    Tab shownTab() const { return shownTab_; }
    // The view follows the tab shown.
    std::function<void()> onTabChanged;

    // --- Table start --------------------------------------------------------------------------
    void startTableWithMessage() override;
    C_card* getClientCard(const QString& naam) const;

    // --- Dealing --------------------------------------------------------------------------------
    void sendMsgShowDealButtons() override;
    void deal() override;
    void setTroefSymbol(int soort);
    void setTroefSymbolSilent(int soort);
    void allekaartenTerugBijEenNormaleManier();
    void clickHerverdeel() override;
    void doHerverdeel() override;
    void nieuwSpelleke();

    // --- Bidding --------------------------------------------------------------------------------
    void popUpQuestionStartVraag(const QString& mode, const QString& aantal, const QString& laatsteKaart,
                                 const QString& soortGeboden);
    void newRoundNaTeamsVerdeeld(Team team1, Team team2);
    int iAantalErvoorgaanGeboden() const override { return iAantalErvoorgaanGeboden_; }
    QString troefLaatsteKaart() const override { return troefLaatsteKaart_; }
    QString troefSoortGeboden() const override { return troefSoortGeboden_; }
    void setTroefSoortGeboden(const QString& soort) override { troefSoortGeboden_ = soort; }
    const QString& hoogsteModeGeboden() const { return hoogsteModeGeboden_; }
    const QString& hoogsteAantalTroevenGeboden() const { return hoogsteAantalTroevenGeboden_; }
    RondVraag* rondvraag() const { return rondvraag_.get(); }
    void printLog(const QString& text, bool publiek) override;

    // --- Playing a card ---------------------------------------------------------------------------
    void touchHandlerCard(C_card* card, const scene::TouchEvent& event);
    bool checkKaart(C_card* card);
    void kaartTerugLeggen(C_card* card);
    void kaartLeggenJa() override;
    void kaartLeggenNee() override;
    void legKaart(C_card* card);
    void reOrderCards();
    C_card* kaartLeggenKaart() const { return kaartLeggenKaart_; }

    // --- Tricks and scoring -------------------------------------------------------------------------
    void laatsteSlagInzien() override;
    void laatsteSlagTerug();
    bool checkSoloEnMiserie() const;
    void geefpuntenAanTeam(int team, int punten);
    const std::vector<PointsObject>& score() const { return score_; }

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
    Room* room() const { return room_.get(); }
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
    TabBerichten* textScreen() const { return textScreen_.get(); }
    TabScore* scoreBord() const { return scoreBord_.get(); }
    TabTools* toolsTab() const { return toolsTab_.get(); }
    ScreenJoin* scrJoin() const;
    ScreenVraagGoogleAnalytics* scrAnalytics() const;
    ScreenNavigator* navigator() const { return navigator_.get(); }
    ScreenGame* scrGame() const { return screenGame_.get(); }
    ComputerPlayerCode* computer(int nummer) const;
    bool dealBinnen10sec() const { return dealBinnen10sec_; }

    scene::Node content;
    WitteVierkant fuzzy{FUZZY_SIZE, FUZZY_SIZE, FUZZY_COLOR};
    scene::Node overlay;

private:
    // Shell (TableMain.cpp, TableMain_screens.cpp).
    void setupClients(int wallClockMillisecond);
    void buildLayout();
    void setupScreens();
    void completeLayout();
    void buildTabs();
    void showGameScreen();
    void resizeScreens();
    void makePlayerLabels();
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
    platform::Scheduler& clock() const;
    // Most moves want no word when they land: those pass no callback at all.
    void moveTo(scene::Node* node, double seconds, scene::Point to, double delaySeconds = 0);
    void moveTo(scene::Node* node, double seconds, scene::Point to, double delaySeconds,
                std::function<void()> onComplete);
    void onTop(scene::Node* node)
    {
        if (scene::Node* screen = gameScreenNode())
            screen->addChild(node);
    }
    void trackGame(const QString& action) const;
    void print(const QString& text, bool publiek = true);
    void print(const rules::LogLine& line) { print(line.text, line.publiek); }
    QString naamVan(const Player* player) const;
    // getClientPlayer for an identifier that shares no seat's text.
    Player* clientPlayerByText(const QString& id) const;
    // The four seats, 0 to 3, from the moment they are made (before the party lists them).
    std::array<Player*, 4> seats() const;

    // Table start (TableMain_start.cpp).
    void registerListeners();
    void msgComputerDeal(const RoomMessage& message);
    void doComputerDeal();
    void resetDealBinnen10Sec();

    // Dealing (TableMain_deal.cpp).
    void msgShowDealButtons(const RoomMessage& message);
    void dealMetCoupe(int coupe);
    void sendHands(std::array<std::vector<C_card*>, 4>& hands, C_card* laatste);
    void msgDealCardListener(const RoomMessage& message);
    void msgKaartenVerdeeldListener(const RoomMessage& message);
    void laatsteKaartLatenZien(C_card* card, std::uint64_t epoch);
    void msgSetTroefListener(const RoomMessage& message);
    void drukKaartenAf();

    // Gathering and redealing (TableMain_gather.cpp).
    // inPile has a bit per card by its place in the deck: whether the pile holds it already.
    void steekKaartTerugInDeck(C_card* card, std::uint64_t& inPile);
    void gatherCard(C_card* card, scene::Point midden);
    void kaartenFfNaarHetMidden();
    void msgFoutOpnieuwHerverdelen(const RoomMessage& message);
    void msgKaartenTerugBijeen(const RoomMessage& message);
    void emptyHands();
    void cancelTimer(platform::Scheduler::TimerId& id);

    // Bidding (TableMain_bidding.cpp).
    void msgVraagGaJeErvoorListener(const RoomMessage& message);
    void msgAntwoordGaJeErvoorListener2(const RoomMessage& message);
    void msgNewGameListener(const RoomMessage& message);
    void dropRondvraag();
    void plaatsGroenVierkant(const Player* seat);
    void printNieuwSpel(const Game& game, const Team& team1, const Team& team2);
    void toonOpenMiserie(Player& declarer);

    // Playing a card (TableMain_play.cpp).
    void touchBegan(C_card* card, const scene::TouchEvent& event);
    void touchEnded(C_card* card, const scene::TouchEvent& event);
    void gooiKaart(C_card* card);
    void toonOpenMiserieView();
    void openMiserieTerug();
    void msgNextPlayerListener(const RoomMessage& message);

    // Tricks and scoring (TableMain_tricks.cpp).
    void msgPlayCardListener(const RoomMessage& message);
    void placePlayedCard(C_card* card, const RoomMessage& message);
    void resolveTrick(Game& game);
    int slagLeggen(C_card* winner, Game& game);
    void endOfGame(Game& game);
    void setSlagenLabels(const Game& game);

    // Layout (TableMain_layout.cpp).
    void computeSeatPoints();
    void shiftTable();
    void placeHomePoints();

    ViewConstants& vc_;
    V_constants& v_;

    // Made while the table is built, in this order; the room outlives the agents listening to it.
    std::unique_ptr<Room> room_;
    std::unique_ptr<Client> self_client_;
    std::unique_ptr<Client> computer1_;
    std::unique_ptr<Client> computer2_;
    std::unique_ptr<Client> computer3_;
    std::array<std::unique_ptr<ComputerPlayerCode>, 3> agents_;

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
    std::vector<PointsObject> score_;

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
    std::unique_ptr<TabBerichten> textScreen_;
    std::unique_ptr<TabScore> scoreBord_;
    std::unique_ptr<TabTools> toolsTab_;
    std::vector<std::unique_ptr<scene::Node>> carpetTiles_;
    std::unique_ptr<scene::Node> selectievierkant_;
    std::array<scene::Point, 4> txtPos_{};
    Tab shownTab_ = Tab::Berichten;

    // Bidding.
    std::unique_ptr<RondVraag> rondvraag_;
    std::vector<std::unique_ptr<RondVraag>> afgelopenRondes_;
    platform::Scheduler::TimerId dropRondesTimer_ = 0;
    platform::Scheduler::TimerId vraagTimer_ = 0;
    std::uint64_t rondeNummer_ = 0;
    QString hoogsteModeGeboden_;
    QString hoogsteAantalTroevenGeboden_;
    QString troefLaatsteKaart_;
    QString troefSoortGeboden_;
    int iAantalErvoorgaanGeboden_ = 0;
    QPointer<PopupQuestion> popUpQuestion_;

    // Dealing. Each deal request gets a number, so a computer's request that the guard held
    // back is carried out once, and only while it is still the request in force.
    bool dealBinnen10sec_ = false;
    std::uint64_t dealVerzoek_ = 0;
    std::uint64_t gedeeldVoorVerzoek_ = 0;
    std::optional<std::uint64_t> vastgehoudenVerzoek_;
    QPointer<PopupDeal> popUpDeal_;
    platform::Scheduler::TimerId nieuwSpellekeTimer_ = 0;
    platform::Scheduler::TimerId herverdeelTimer_ = 0;
    // Counts every gathering and deal, so a card's delayed move from before is dropped.
    std::uint64_t tafelEpoch_ = 0;

    // Playing.
    C_card* kaartLeggenKaart_ = nullptr;
    QPointer<PopupKaartLeggen> popupKaartLeggen_;
    QPointer<PopupOpenMiserie> popupOpenMiserie_;
    QPointer<PopupLaatsteSlag> popupLaatsteSlag_;
    std::vector<C_card*> laatsteSlagKaarten_;
    WinnerLines winnerLines_;
};

} // namespace tarvel
