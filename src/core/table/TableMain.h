// The human's side of the table and the root of its display: it seats the four clients,
// deals, runs the bidding round, referees the human's cards, resolves the tricks, books the
// score and lays the table out. Dealing, bidding, the human's play, the tricks and the game
// screen are parts of it that keep their own state; the rest of the game talks to the table
// master.
#pragma once

#include "base/ViewConstants.h"
#include "records/Party.h"
#include "records/PartyHost.h"
#include "records/PointsObject.h"
#include "rules/LogPhrases.h"
#include "scene/Node.h"
#include "settings/SaveSettings.h"
#include "table/DealController.h"
#include "table/GameScreen.h"
#include "table/HumanPlay.h"
#include "table/RondVraag.h"
#include "table/TableBidding.h"
#include "table/TableEntities.h"
#include "table/TableTimings.h"
#include "table/TricksAndScore.h"
#include "ui/ScreenGame.h"
#include "ui/TableServices.h"
#include "platform/Scheduler.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tarvel {

class C_card;
class ComputerPlayerCode;
class PopUpManager;
class Popup;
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

    // The room, the four clients and the three computer players are seated already (the table
    // context makes them and keeps them in the registry); this makes the display layers.
    TableMain(ViewConstants& vc, V_constants& v);
    ~TableMain() override;

    // On the stage: the deck, the popup manager and the screens; the join screen shows.
    void onStageReady();

    // --- Start-up and shell ---------------------------------------------------------------
    void setVisuals() override { screen_.setVisuals(); }
    void exitGame() override;
    Player* getSelf() const override { return self_; }
    QString selfID() const override { return selfID_; }
    // The human's seat number, 0 to 3.
    int selfI() const { return selfI_; }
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

    // --- Table start --------------------------------------------------------------------------
    void startTableWithMessage() override;
    // Runs as the table starts, before anything of the start is done.
    void setStartHook(std::function<void()> hook) { startHook_ = std::move(hook); }
    C_card* getClientCard(const QString& naam) const;

    // --- Dealing --------------------------------------------------------------------------------
    void sendMsgShowDealButtons() override { dealing_.sendMsgShowDealButtons(); }
    void deal() override { dealing_.deal(); }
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
    void resize() { screen_.resize(); }
    void calculateStartPos() override { screen_.calculateStartPos(); }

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
    // The game screen's controls by their names; null until it has built them.
    Table* tafel() const { return screen_.tafel(); }
    scene::Node* troefSymbool() const { return screen_.troefSymbool(); }
    scene::Node* selectievierkant() const { return screen_.selectievierkant(); }
    scene::Node* lblSlagenTeam1() const { return screen_.lblSlagenTeam1(); }
    scene::Node* lblSlagenTeam2() const { return screen_.lblSlagenTeam2(); }
    scene::Node* playerTxt(int i) const { return screen_.playerTxt(i); }
    TabBerichten* textScreen() const { return screen_.tabs().berichten(); }
    TabScore* scoreBord() const { return screen_.tabs().score(); }
    TabTools* toolsTab() const { return screen_.tabs().tools(); }
    ScreenJoin* scrJoin() const { return screen_.scrJoin(); }
    ScreenVraagGoogleAnalytics* scrAnalytics() const { return screen_.scrAnalytics(); }
    ScreenNavigator* navigator() const { return screen_.navigator(); }
    ComputerPlayerCode* computer(int nummer) const;

    // --- What the table's parts share ----------------------------------------------------------------
    DealController& dealing() { return dealing_; }
    TableBidding& bidding() { return bidding_; }
    HumanPlay& humanPlay() { return humanPlay_; }
    TricksAndScore& tricks() { return tricks_; }
    GameScreen& screen() { return screen_; }
    const GameScreen& screen() const { return screen_; }
    // The four seats, 0 to 3, from the moment they are made (before the party lists them).
    std::array<Player*, 4> seats() const;
    QString naamVan(const Player* player) const;
    void print(const QString& text, bool publiek = true);
    void print(const rules::LogLine& line) { print(line.text, line.publiek); }
    void trackGame(const QString& action) const;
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
    // getClientPlayer for an identifier that shares no seat's text.
    Player* clientPlayerByText(const QString& id) const;
    void registerListeners();
    void msgKaartenVerdeeldListener(const RoomMessage& message);
    void msgSetTroefListener(const RoomMessage& message);
    void msgNextPlayerListener(const RoomMessage& message);
    void msgKaartenTerugBijeen(const RoomMessage& message);

    ViewConstants& vc_;
    V_constants& v_;

    std::unique_ptr<Deck> deck_;
    std::unique_ptr<PopUpManager> popupManager_;

    std::unique_ptr<Party> party_;
    std::function<void()> startHook_;
    Player* self_ = nullptr;
    int selfI_ = 0;
    QString selfID_;

    // The table's parts, each with its own state.
    GameScreen screen_{*this, vc_};
    DealController dealing_{*this, vc_};
    TableBidding bidding_{*this, vc_};
    HumanPlay humanPlay_{*this, vc_};
    TricksAndScore tricks_{*this, vc_};
};

} // namespace tarvel
