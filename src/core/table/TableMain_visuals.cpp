// The fixed controls of the game screen: the carpet, the trump symbol, the trick counters, the
// table, the tab bar with its three tabs, the seat names and the trump shown.
#include "table/TableMain.h"

#include "base/Utils.h"
#include "base/ViewConstants.h"
#include "records/Party.h"
#include "records/Player.h"
#include "rules/LogPhrases.h"
#include "rules/TableLayout.h"
#include "settings/SaveSettings.h"
#include "ui/PopUpManager.h"
#include "ui/ScreenGame.h"
#include "ui/TabBerichten.h"
#include "ui/TabScore.h"
#include "ui/TabTools.h"

#include <cmath>

namespace tarvel {

namespace {
using V = ViewConstants;
const QString CARPET_TEXTURE = QStringLiteral("redCarpet500x500");

// Any value other than the four suits gives null, which setTroefSymbolSilent takes as no picture
// to show.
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

// The node is not touchable, so a name or a counter does not become a target for touches meant for
// the cards.
std::unique_ptr<scene::Node> label(const QString& text)
{
    auto node = std::make_unique<scene::Node>(scene::Node::Kind::Text);
    node->text = text;
    node->accessibleName = text;
    node->touchable = false;
    return node;
}
} // namespace

// Builds the controls once and adds them to the game screen. The members own the nodes and the
// screen gets plain pointers. A child added later lies above the earlier ones, so the order of the
// addChild calls is the drawing order.
void TableMain::setVisuals()
{
    scene::Node* screen = gameScreenNode();
    if (screen == nullptr || visualsBuilt_)
        return;
    // Set only when there is a screen to build on: a call that comes too early changes nothing and
    // a later one can still do the work.
    visualsBuilt_ = true;
    doBackgroundCarpet();
    troefSymbool_ = std::make_unique<scene::Node>();
    troefSymbool_->setPosition(rules::TROEF_SYMBOOL_POINT.x, rules::TROEF_SYMBOOL_POINT.y);
    screen->addChild(troefSymbool_.get());
    // A trump chosen before the symbol existed was only recorded in vc_.huidigeTroef; this draws
    // it, without a second line in the log.
    setTroefSymbolSilent(vc_.huidigeTroef);
    lblSlagenTeam1_ = label(QStringLiteral("0"));
    lblSlagenTeam2_ = label(QStringLiteral("0"));
    screen->addChild(lblSlagenTeam1_.get());
    screen->addChild(lblSlagenTeam2_.get());
    tafel_ = std::make_unique<Table>();
    tafel_->setPosition(rules::tablePoint(vc_.tableStageWidth, tafel_->tableWidth()).x, rules::TABLE_Y);
    screen->addChild(tafel_.get());

    tabsContainer_ = std::make_unique<scene::Node>();
    tabsContainer_->setPosition(0, GameTabs::BAR_Y);
    tabsContainer_->width = vc_.tableStageWidth;
    // Goes on the screen before the tabs container, so that it lies behind the tabs.
    tabBackdrop_ = std::make_unique<WitteVierkant>(GameTabs::BAR_WIDTH, TAB_BACKDROP_HEIGHT);
    tabBackdrop_->setPosition(0, TAB_BACKDROP_Y);
    tabBackdrop_->alpha = TAB_BACKDROP_ALPHA;
    tabBackdrop_->touchable = false;
    screen->addChild(tabBackdrop_.get());
    screen->addChild(tabsContainer_.get());

    // Adds the name labels that makePlayerLabels has made by now; empty places are passed over.
    for (auto& txt : playerTxt_)
        if (txt)
            screen->addChild(txt.get());
    buildTabs();
    tabs_.openBerichten();
}

// Makes the three tab panels and hands them over to tabs_, which must have them before setVisuals
// opens the messages tab. The score sheet gets its names only if there is a party, and the redeal
// is withdrawn for any role but the master's.
void TableMain::buildTabs()
{
    auto score = std::make_unique<TabScore>();
    if (party_)
        score->addNames(naamVan(party_->player1.get()), naamVan(party_->player2.get()),
                        naamVan(party_->player3.get()), naamVan(party_->player4.get()));
    auto tools = std::make_unique<TabTools>(vc_, *vc_.saveSettings, *popupManager_, *this);
    if (selfRole() != V::ATT_ROLE_MASTER)
        tools->setHerverdeelOffered(false);
    tabs_.setPanels(std::make_unique<TabBerichten>(vc_, *popupManager_), std::move(score), std::move(tools),
                    vc_.tableStageHeight);
}

// The labels are made in seat order, so playerTxt_[i] belongs to seat i. Where each one stands
// depends on the human's seat and is settled by setPlayerPositions.
void TableMain::makePlayerLabels()
{
    const auto seat = seats();
    for (std::size_t i = 0; i < playerTxt_.size(); ++i)
        playerTxt_[i] = label(naamVan(seat[i]));
    setPlayerPositions();
}

// Gives null both for a seat number outside the array, such as -1, and for a label that has not
// been made yet, so callers test the result before use.
scene::Node* TableMain::playerTxt(int i) const
{
    if (i < 0 || i >= static_cast<int>(playerTxt_.size()))
        return nullptr;
    return playerTxt_[static_cast<std::size_t>(i)].get();
}

void TableMain::setTroefSymbol(int soort)
{
    print(rules::troefRegel(soort));
    setTroefSymbolSilent(soort);
}

// Records the trump first, so that the choice is kept even when the symbol has not been built;
// setVisuals draws it from there later.
void TableMain::setTroefSymbolSilent(int soort)
{
    vc_.huidigeTroef = soort;
    if (!troefSymbool_)
        return;
    // The old picture must leave the symbol before troefImage_ is replaced, because replacing it
    // destroys the node. With no suit to show, the symbol simply stays empty.
    troefSymbool_->removeChildren();
    if (const char* texture = bigSuitTexture(soort)) {
        troefImage_ = std::make_unique<scene::Node>(scene::Node::Kind::Picture);
        troefImage_->setTexture(QLatin1String(texture));
        troefImage_->glow = true;
        troefImage_->touchable = false;
        troefSymbool_->addChild(troefImage_.get());
    }
}

// Covers the stage with carpet tiles, counted in the zoomed size of the stage. It does nothing
// until the game screen and the holder for the tiles exist.
void TableMain::doBackgroundCarpet()
{
    scene::Node* holder = vc_.backgroundTilesHolder;
    if (vc_.scrGame == nullptr || holder == nullptr)
        return;
    const double z = Utils::calculateZoom(vc_, V::MIN_WIDTH_For_ZOOM, V::MIN_HEIGHT_For_ZOOM);
    // A part of a tile counts as a whole one: a width of 2.4 tiles gives 3 columns, with the extra
    // columns on top.
    const int columns = static_cast<int>(std::ceil(vc_.stageWidth * z / CARPET_TILE)) + CARPET_EXTRA_COLUMNS;
    const int rows = static_cast<int>(std::ceil(vc_.stageHeight * z / CARPET_TILE)) + CARPET_EXTRA_ROWS;
    const int needed = std::max(columns, rows);
    if (vc_.currentBackgroundTiles < needed) {
        // The holder lets go of the tiles before carpetTiles_ destroys them, since the vector owns
        // the nodes that the holder shows.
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

} // namespace tarvel
