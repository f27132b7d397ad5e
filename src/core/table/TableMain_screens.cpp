// The screens of the table: the join screen first, the analytics question on a first start,
// and the game screen that holds every table graphic.
#include "table/TableMain.h"

#include "base/ViewConstants.h"
#include "settings/SaveSettings.h"
#include "ui/PopUpManager.h"
#include "ui/ScreenGame.h"
#include "ui/ScreenJoin.h"
#include "ui/ScreenNavigator.h"
#include "ui/ScreenVraagGoogleAnalytics.h"

namespace tarvel {

// Makes the screens and registers them under their names. The navigator is given plain pointers
// while the table's own members keep the screens alive. The popup manager and the saved settings
// must exist already, as they are dereferenced here, and the navigator is made first because the
// join screen takes a reference to it.
void TableMain::setupScreens()
{
    navigator_ = std::make_unique<ScreenNavigator>();
    screenGame_ = std::make_unique<ScreenGame>(vc_, *this, &content);
    screenJoin_ = std::make_unique<ScreenJoin>(vc_, *vc_.saveSettings, *popupManager_, *this, *navigator_);
    screenAnalytics_ = std::make_unique<ScreenVraagGoogleAnalytics>(vc_, *vc_.saveSettings, *this);
    ScreenGame* game = screenGame_.get();
    navigator_->addScreen(ViewConstants::SCREEN_GAME, game, [game] { game->onShown(); });
    navigator_->addScreen(ViewConstants::SCREEN_JOIN, screenJoin_.get());
    navigator_->addScreen(ViewConstants::SCREEN_ANALYTICS_QUESTION, screenAnalytics_.get());
}

// Needs setupScreens to have run, since neither the navigator nor the join screen is checked here.
// Setting vc_.scrJoin is also what makes resizeScreens reach the join screen; before that it does
// nothing.
void TableMain::completeLayout()
{
    navigator_->showScreen(ViewConstants::SCREEN_JOIN);
    vc_.scrJoin = screenJoin_.get();
    screenJoin_->setMaster(true);
}

void TableMain::showGameScreen()
{
    if (navigator_)
        navigator_->showScreen(ViewConstants::SCREEN_GAME);
}

void TableMain::resizeScreens()
{
    if (vc_.scrJoin != nullptr)
        vc_.scrJoin->resize();
}

ScreenJoin* TableMain::scrJoin() const
{
    return screenJoin_.get();
}

ScreenVraagGoogleAnalytics* TableMain::scrAnalytics() const
{
    return screenAnalytics_.get();
}

} // namespace tarvel
