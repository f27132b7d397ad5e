/*
 * Puts the game screen's container on the stage at its first showing and then has the table set
 * its visuals, delayed when there is a scheduler. onShown() registers the screen and its carpet
 * holder in the shared ViewConstants, and the destructor withdraws them.
 */
#include "ui/ScreenGame.h"

#include "base/ViewConstants.h"
#include "ui/TableServices.h"

namespace tarvel {

ScreenGame::ScreenGame(ViewConstants& vc, TableServices& table, scene::Node* contentLayer, QObject* parent)
    : QObject(parent), vc_(vc), table_(table), contentLayer_(contentLayer)
{
}

ScreenGame::~ScreenGame()
{
    // The timer's callback captures this, so it may not fire after the screen is gone.
    if (vc_.scheduler != nullptr)
        vc_.scheduler->cancel(visualsTimer_);
    // Cleared only while it still points here, so another screen's registration survives.
    if (vc_.scrGame == this)
        vc_.scrGame = nullptr;
    if (vc_.backgroundTilesHolder == &backgroundTilesHolder_)
        vc_.backgroundTilesHolder = nullptr;
}

void ScreenGame::onShown()
{
    if (shown_)
        return;
    shown_ = true;
    if (contentLayer_ != nullptr)
        contentLayer_->addChild(&container_);
    vc_.scrGame = this;
    // The carpet lies under everything else on this screen.
    container_.addChildAt(&backgroundTilesHolder_, 0);
    vc_.backgroundTilesHolder = &backgroundTilesHolder_;
    if (vc_.scheduler != nullptr)
        visualsTimer_ = vc_.scheduler->singleShot(SET_VISUALS_DELAY_MS, [this] { table_.setVisuals(); });
    else
        table_.setVisuals();
}

} // namespace tarvel
