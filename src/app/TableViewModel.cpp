/*
 * Passes QML's reads and calls straight on to the table. Tab changes arrive through a callback
 * that the constructor places on the table and the destructor removes. Panels are polled instead:
 * checkPanels compares the current message panel with the last one seen and signals a difference.
 */
#include "TableViewModel.h"

#include "table/TableMain.h"
#include "ui/GameTabs.h"
#include "ui/PopUpManager.h"
#include "ui/ScreenJoin.h"
#include "ui/ScreenNavigator.h"
#include "ui/ScreenVraagGoogleAnalytics.h"
#include "ui/TabBerichten.h"
#include "ui/TabScore.h"
#include "ui/TabTools.h"

namespace tarvel {

TableViewModel::TableViewModel(TableMain& table, QObject* parent) : QObject(parent), table_(table)
{
    table_.onTabChanged = [this] { emit currentTabChanged(); };
}

TableViewModel::~TableViewModel()
{
    // The callback captures this object, so it must go first; the table has to outlive its
    // view-model.
    table_.onTabChanged = {};
}

QObject* TableViewModel::navigator() const
{
    return table_.navigator();
}

QObject* TableViewModel::popupManager() const
{
    return table_.popupManager();
}

QObject* TableViewModel::screenJoin() const
{
    return table_.scrJoin();
}

QObject* TableViewModel::screenAnalytics() const
{
    return table_.scrAnalytics();
}

QObject* TableViewModel::berichten() const
{
    return table_.textScreen();
}

QObject* TableViewModel::score() const
{
    return table_.scoreBord();
}

QObject* TableViewModel::tools() const
{
    return table_.toolsTab();
}

QVariant TableViewModel::contentNode() const
{
    return QVariant::fromValue(&table_.content);
}

QVariant TableViewModel::fuzzyNode() const
{
    // QVariant records the exact pointer type it is given, so naming scene::Node here fixes the
    // type that readers must ask for.
    return QVariant::fromValue<scene::Node*>(&table_.fuzzy);
}

QVariant TableViewModel::overlayNode() const
{
    return QVariant::fromValue(&table_.overlay);
}

QString TableViewModel::berichtenLabel() const
{
    return GameTabs::BERICHTEN_LABEL;
}

QString TableViewModel::scoreLabel() const
{
    return GameTabs::SCORE_LABEL;
}

QString TableViewModel::toolsLabel() const
{
    return GameTabs::TOOLS_LABEL;
}

bool TableViewModel::berichtenVisible() const
{
    // This test and the two below compare the same shownTab value, so at most one of them is true.
    return table_.shownTab() == TableMain::Tab::Berichten;
}

bool TableViewModel::scoreVisible() const
{
    return table_.shownTab() == TableMain::Tab::Score;
}

bool TableViewModel::toolsVisible() const
{
    return table_.shownTab() == TableMain::Tab::Tools;
}

int TableViewModel::spacing() const
{
    return GameTabs::SPACING;
}

void TableViewModel::openBerichten()
{
    table_.openBerichten();
}

void TableViewModel::openScore()
{
    table_.openScore();
}

void TableViewModel::openTools()
{
    table_.openTools();
}

void TableViewModel::checkPanels()
{
    QObject* now = berichten();
    // The message panel stands for all the panels, since one signal serves them all. berichten_ is
    // a QPointer and turns null when its panel is destroyed, so a new panel at the same address
    // still counts as a change.
    if (now != berichten_) {
        berichten_ = now;
        emit panelsChanged();
    }
}

} // namespace tarvel
