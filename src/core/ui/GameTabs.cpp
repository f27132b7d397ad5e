#include "ui/GameTabs.h"

#include "ui/TabScore.h"

namespace tarvel {

GameTabs::GameTabs(TabScore& score, QObject* parent) : QObject(parent), score_(score) {}

void GameTabs::openBerichten()
{
    show(Tab::Berichten);
}

void GameTabs::openScore()
{
    show(Tab::Score);
    score_.scrollNaarLaatste();
}

void GameTabs::openTools()
{
    show(Tab::Tools);
}

void GameTabs::show(Tab tab)
{
    if (tab == current_)
        return;
    current_ = tab;
    emit currentTabChanged();
}

} // namespace tarvel
