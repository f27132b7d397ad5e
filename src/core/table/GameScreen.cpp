#include "table/GameScreen.h"

#include "base/Utils.h"
#include "base/ViewConstants.h"
#include "cards/C_card.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"
#include "rules/LogPhrases.h"
#include "rules/TableLayout.h"
#include "settings/SaveSettings.h"
#include "table/TableMain.h"
#include "table/TableTimings.h"
#include "ui/PopUpManager.h"
#include "ui/PopupQuestion.h"
#include "ui/ScreenGame.h"
#include "ui/ScreenJoin.h"
#include "ui/ScreenNavigator.h"
#include "ui/ScreenVraagGoogleAnalytics.h"

#include <QPointer>

#include <cmath>

namespace tarvel {

namespace {
using V = ViewConstants;
const QString CARPET_TEXTURE = QStringLiteral("redCarpet500x500");
const QString NUL = QStringLiteral("0");

const char* bigSuitTexture(int soort)
{
    switch (soort) {
    case V::SCHOPPEN:
        return "schoppenBig";
    case V::KLAVEREN:
        return "klaverenBig";
    case V::RUITEN:
        return "ruitenBig";
    case V::HARTEN:
        return "hartenBig";
    default:
        return nullptr;
    }
}

std::unique_ptr<scene::Node> label(const QString& text)
{
    auto node = std::make_unique<scene::Node>(scene::Node::Kind::Text);
    node->text = text;
    node->accessibleName = text;
    node->touchable = false;
    return node;
}

scene::Point toPoint(const rules::LayoutPoint& p)
{
    return {p.x, p.y};
}
} // namespace

GameScreen::GameScreen(TableMain& table, ViewConstants& vc) : table_(table), vc_(vc) {}

GameScreen::~GameScreen() = default;

// --- Screens ------------------------------------------------------------------------------------

void GameScreen::setupScreens(scene::Node& content)
{
    PopUpManager& manager = *table_.popupManager();
    navigator_ = std::make_unique<ScreenNavigator>();
    screenGame_ = std::make_unique<ScreenGame>(vc_, table_, &content);
    screenJoin_ = std::make_unique<ScreenJoin>(vc_, *vc_.saveSettings, manager, table_, *navigator_);
    screenAnalytics_ = std::make_unique<ScreenVraagGoogleAnalytics>(vc_, *vc_.saveSettings, table_);
    ScreenGame* game = screenGame_.get();
    navigator_->addScreen(V::SCREEN_GAME, game, [game] { game->onShown(); });
    navigator_->addScreen(V::SCREEN_JOIN, screenJoin_.get());
    // Laid out for the stage as it shows: the zoom may have changed on the join screen.
    ScreenVraagGoogleAnalytics* question = screenAnalytics_.get();
    navigator_->addScreen(V::SCREEN_ANALYTICS_QUESTION, question, [question] { question->resize(); });

    navigator_->showScreen(V::SCREEN_JOIN);
    vc_.scrJoin = screenJoin_.get();
    screenJoin_->setMaster(true);
}

void GameScreen::showGameScreen()
{
    if (navigator_)
        navigator_->showScreen(V::SCREEN_GAME);
}

void GameScreen::resizeScreens()
{
    if (vc_.scrJoin != nullptr)
        vc_.scrJoin->resize();
}

// --- The fixed controls -----------------------------------------------------------------------

void GameScreen::setVisuals()
{
    scene::Node* screen = table_.gameScreenNode();
    if (screen == nullptr || visualsBuilt_)
        return;
    visualsBuilt_ = true;
    doBackgroundCarpet();
    troefSymbool_ = std::make_unique<scene::Node>();
    troefSymbool_->setPosition(rules::TROEF_SYMBOOL_POINT.x, rules::TROEF_SYMBOOL_POINT.y);
    screen->addChild(troefSymbool_.get());
    setTroefSymbolSilent(vc_.huidigeTroef);
    lblSlagenTeam1_ = label(NUL);
    lblSlagenTeam2_ = label(NUL);
    screen->addChild(lblSlagenTeam1_.get());
    screen->addChild(lblSlagenTeam2_.get());
    tafel_ = std::make_unique<Table>();
    tafel_->setPosition(rules::tablePoint(vc_.tableStageWidth, tafel_->tableWidth()).x, rules::TABLE_Y);
    screen->addChild(tafel_.get());

    tabsContainer_ = std::make_unique<scene::Node>();
    tabsContainer_->setPosition(0, GameTabs::BAR_Y);
    tabsContainer_->width = vc_.tableStageWidth;
    tabBackdrop_ = std::make_unique<WitteVierkant>(GameTabs::BAR_WIDTH, TAB_BACKDROP_HEIGHT);
    tabBackdrop_->setPosition(0, TAB_BACKDROP_Y);
    tabBackdrop_->alpha = TAB_BACKDROP_ALPHA;
    tabBackdrop_->touchable = false;
    screen->addChild(tabBackdrop_.get());
    screen->addChild(tabsContainer_.get());

    for (auto& txt : playerTxt_)
        if (txt)
            screen->addChild(txt.get());
    buildTabs();
    tabs_.openBerichten();
}

void GameScreen::buildTabs()
{
    PopUpManager& manager = *table_.popupManager();
    auto score = std::make_unique<TabScore>();
    if (const Party* party = table_.party())
        score->addNames(table_.naamVan(party->player1.get()), table_.naamVan(party->player2.get()),
                        table_.naamVan(party->player3.get()), table_.naamVan(party->player4.get()));
    auto tools = std::make_unique<TabTools>(vc_, *vc_.saveSettings, manager, table_);
    if (table_.selfRole() != V::ATT_ROLE_MASTER)
        tools->setHerverdeelOffered(false);
    tabs_.setPanels(std::make_unique<TabBerichten>(vc_, manager), std::move(score), std::move(tools),
                    vc_.tableStageHeight);
}

void GameScreen::makePlayerLabels()
{
    const auto seat = table_.seats();
    for (std::size_t i = 0; i < playerTxt_.size(); ++i)
        playerTxt_[i] = label(table_.naamVan(seat[i]));
    setPlayerPositions();
}

void GameScreen::makeGreenSquare()
{
    selectievierkant_ = std::make_unique<scene::Node>(scene::Node::Kind::Picture);
    selectievierkant_->setTexture(QStringLiteral("selectievierkant"));
    selectievierkant_->touchable = false;
    selectievierkant_->alpha = rules::GROEN_VIERKANT_ALPHA;
}

void GameScreen::placeGreenSquare(const Player* seat)
{
    if (seat == nullptr || !selectievierkant_)
        return;
    table_.onTop(selectievierkant_.get());
    selectievierkant_->alpha = rules::GROEN_VIERKANT_ALPHA;
    selectievierkant_->touchable = false;
    const rules::LayoutPoint p = rules::groenVierkantPoint({seat->position.x, seat->position.y});
    selectievierkant_->setPosition(p.x, p.y);
}

scene::Node* GameScreen::playerTxt(int i) const
{
    if (i < 0 || i >= static_cast<int>(playerTxt_.size()))
        return nullptr;
    return playerTxt_[static_cast<std::size_t>(i)].get();
}

void GameScreen::setTroefSymbol(int soort)
{
    table_.print(rules::troefRegel(soort));
    setTroefSymbolSilent(soort);
}

void GameScreen::setTroefSymbolSilent(int soort)
{
    vc_.huidigeTroef = soort;
    if (!troefSymbool_)
        return;
    troefSymbool_->removeChildren();
    if (const char* texture = bigSuitTexture(soort)) {
        troefImage_ = std::make_unique<scene::Node>(scene::Node::Kind::Picture);
        troefImage_->setTexture(QLatin1String(texture));
        troefImage_->glow = true;
        troefImage_->touchable = false;
        troefSymbool_->addChild(troefImage_.get());
    }
}

void GameScreen::doBackgroundCarpet()
{
    scene::Node* holder = vc_.backgroundTilesHolder;
    if (vc_.scrGame == nullptr || holder == nullptr)
        return;
    const double z = Utils::calculateZoom(vc_, V::MIN_WIDTH_For_ZOOM, V::MIN_HEIGHT_For_ZOOM);
    const int columns = static_cast<int>(std::ceil(vc_.stageWidth * z / CARPET_TILE)) + CARPET_EXTRA_COLUMNS;
    const int rows = static_cast<int>(std::ceil(vc_.stageHeight * z / CARPET_TILE)) + CARPET_EXTRA_ROWS;
    const int needed = std::max(columns, rows);
    if (vc_.currentBackgroundTiles < needed) {
        holder->removeChildren();
        carpetTiles_.clear();
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r) {
                auto tile = std::make_unique<scene::Node>(scene::Node::Kind::Picture);
                tile->setTexture(CARPET_TEXTURE);
                tile->touchable = false;
                tile->setPosition(c * CARPET_TILE, r * CARPET_TILE);
                holder->addChild(tile.get());
                carpetTiles_.push_back(std::move(tile));
            }
    }
    vc_.currentBackgroundTiles = needed;
}

void GameScreen::clearTrickCounters()
{
    for (scene::Node* label : {lblSlagenTeam1_.get(), lblSlagenTeam2_.get()})
        if (label)
            label->text = NUL;
}

// --- Layout: the cards on the table keep their place on it ---------------------------------------

void GameScreen::resize()
{
    resizeScreens();
    doBackgroundCarpet();
    if (Popup* open = table_.popupOpen()) {
        table_.popupManager()->resize();
        open->resize();
    }
    computeSeatPoints();
    if (table_.party() == nullptr)
        return;
    calculateCartPosSelf();
    if (tafel_) {
        shiftTable();
        if (auto* question = dynamic_cast<PopupQuestion*>(table_.popupOpen()))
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
    if (!vc_.playerIDGroeneVierkant.isEmpty())
        table_.zetGroenVierkant(vc_.playerIDGroeneVierkant);
    if (TabTools* tools = tabs_.tools())
        tools->resize();
}

void GameScreen::computeSeatPoints()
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

void GameScreen::shiftTable()
{
    const double before = std::trunc(tafel_->x);
    tafel_->setPosition(toPoint(rules::tablePoint(vc_.tableStageWidth, tafel_->tableWidth())));
    const double d = std::trunc(before - tafel_->x);
    const Game* game = table_.party()->currentGame();
    const Round* trick = game ? game->currentRound() : nullptr;
    if (d == 0 || trick == nullptr)
        return;
    for (C_card* card : trick->cards)
        card->x -= d;
}

void GameScreen::calculateCartPosSelf()
{
    const rules::HandSpacing s = rules::calculateCartPosSelf(static_cast<int>(vc_.tableStageWidth));
    vc_.CARD_SPATIEERING = s.spatiering;
    vc_.CARD_POS_SELF = s.posSelf;
}

void GameScreen::setCardPosSelfEnCardSpatiering()
{
    const rules::HandSpacing s =
        rules::setCardPosSelfEnCardSpatiering(static_cast<int>(vc_.tableStageWidth), vc_.CARD_POS_SELF);
    vc_.CARD_SPATIEERING = s.spatiering;
    vc_.CARD_POS_SELF = s.posSelf;
}

void GameScreen::setPlayerPositions()
{
    if (table_.party() == nullptr)
        return;
    const scene::Point points[4] = {vc_.PLAYER1XY, vc_.PLAYER2XY, vc_.PLAYER3XY, vc_.PLAYER4XY};
    for (Player* player : table_.seats()) {
        const auto where = static_cast<std::size_t>(rules::seatPointFor(player->i, table_.selfI()));
        player->position = points[where];
        if (scene::Node* label = playerTxt(player->i))
            label->setPosition(txtPos_[where]);
    }
}

void GameScreen::calculateStartPos()
{
    calculateCartPosSelf();
    const Party* party = table_.party();
    if (party == nullptr)
        return;
    const bool vraagOpen = dynamic_cast<PopupQuestion*>(table_.popupOpen()) != nullptr;
    for (Player* player : table_.seats()) {
        const rules::LayoutPoint seat{player->position.x, player->position.y};
        if (player == table_.getSelf()) {
            if (vraagOpen)
                continue;
            table_.reOrderCards();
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
    const Game* game = party->currentGame();
    if (vraagOpen || game == nullptr || game->gameAfgesloten || game->teams.size() < 2)
        return;
    const scene::Point pile = toPoint(rules::pilePoint(1, vc_.tableStageWidth));
    for (const Round* slag : game->teams[1].slagen)
        for (C_card* card : slag->cards) {
            card->startPos = pile;
            card->setPosition(pile);
        }
}

void GameScreen::centerPopup(Popup* popup)
{
    PopUpManager* manager = table_.popupManager();
    if (manager == nullptr || popup == nullptr)
        return;
    manager->centerPopUp(popup);
    QPointer<Popup> guarded(popup);
    table_.later(TableTimings::CENTER_POPUP_AGAIN_MS, [manager, guarded] {
        if (guarded)
            manager->centerPopUp(guarded);
    });
}

} // namespace tarvel
