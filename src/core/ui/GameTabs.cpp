/*
 * Owns the three panels and tracks which one shows. The open methods all go through show(), while
 * setPanels takes the panels over and gives the lists their height before the views are told.
 */
#include "ui/GameTabs.h"

namespace tarvel {

GameTabs::GameTabs(QObject* parent) : QObject(parent) {}

GameTabs::~GameTabs() = default;

void GameTabs::setPanels(std::unique_ptr<TabBerichten> berichten, std::unique_ptr<TabScore> score,
                         std::unique_ptr<TabTools> tools, double stageHeight)
{
    berichten_ = std::move(berichten);
    score_ = std::move(score);
    tools_ = std::move(tools);
    setStageHeight(stageHeight);
    emit panelsChanged();
}

void GameTabs::setStageHeight(double height)
{
    // Before the panels come there is nothing to size; setPanels passes a height once they are
    // there. A stage 900 high leaves the lists 360.
    if (berichten_)
        berichten_->setListHeight(height - PANELS_Y);
    if (score_)
        score_->setListHeight(height - PANELS_Y);
}

void GameTabs::openBerichten()
{
    show(Tab::Berichten);
}

void GameTabs::openScore()
{
    show(Tab::Score);
    if (score_)
        score_->scrollNaarLaatste();
}

void GameTabs::openTools()
{
    show(Tab::Tools);
}

// The views bind to which panel shows: only a change is told.
void GameTabs::show(Tab tab)
{
    if (tab == current_)
        return;
    current_ = tab;
    emit currentTabChanged();
}

} // namespace tarvel
