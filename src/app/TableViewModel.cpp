/*
 * Gives QML access to one table by passing on pointers to the table's own objects, with the
 * display layers wrapped as variants. Only the keyboard play and the announcer are created and
 * owned here, both working on that same table. The table is held by reference, so it must outlive
 * this object.
 */
#include "TableViewModel.h"

#include "base/ViewConstants.h"
#include "table/Announcer.h"
#include "table/KeyboardPlay.h"
#include "table/TableMain.h"
#include "ui/GameTabs.h"
#include "ui/PopUpManager.h"
#include "ui/ScreenJoin.h"
#include "ui/ScreenNavigator.h"
#include "ui/ScreenVraagGoogleAnalytics.h"

namespace tarvel {

TableViewModel::TableViewModel(TableMain& table, QObject* parent)
    : QObject(parent), table_(table), keys_(std::make_unique<KeyboardPlay>(table)),
      announcer_(std::make_unique<Announcer>(table))
{
}

// Defaulted here because the unique_ptr members need the complete KeyboardPlay and Announcer types
// to delete them.
TableViewModel::~TableViewModel() = default;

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

QString TableViewModel::gameScreenName() const
{
    return ViewConstants::SCREEN_GAME;
}

QString TableViewModel::joinScreenName() const
{
    return ViewConstants::SCREEN_JOIN;
}

QString TableViewModel::analyticsScreenName() const
{
    return ViewConstants::SCREEN_ANALYTICS_QUESTION;
}

QObject* TableViewModel::tabs() const
{
    return &table_.screen().tabs();
}

QObject* TableViewModel::resultBanner() const
{
    return &table_.screen().resultBanner();
}

QVariant TableViewModel::contentNode() const
{
    return QVariant::fromValue(&table_.content);
}

// The explicit type stores the layer as a plain scene::Node pointer, the type SceneView works
// with; deduction would use the declared type of fuzzy.
QVariant TableViewModel::fuzzyNode() const
{
    return QVariant::fromValue<scene::Node*>(&table_.fuzzy);
}

QVariant TableViewModel::overlayNode() const
{
    return QVariant::fromValue(&table_.overlay);
}

// The object stays owned by keys_, as QML takes no ownership of what it reads from a property.
QObject* TableViewModel::keys() const
{
    return keys_.get();
}

QObject* TableViewModel::announcer() const
{
    return announcer_.get();
}
} // namespace tarvel
