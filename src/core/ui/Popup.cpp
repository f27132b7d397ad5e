#include "ui/Popup.h"

#include "base/ViewConstants.h"
#include "platform/AnalyticsClient.h"
#include "scene/AtlasSizes.h"
#include "ui/PopUpManager.h"

namespace tarvel {

Popup::Popup(ViewConstants& vc, PopUpManager& manager, QString viewName, QObject* parent)
    : QObject(parent), vc_(vc), manager_(manager), viewName_(std::move(viewName))
{
    // The cards in a dialog are only looked at, never dragged.
    cardsHolder_.touchable = false;
    Popup::resize();
}

Popup::~Popup() = default;

void Popup::resize()
{
    width_ = vc_.tableStageWidth;
    height_ = vc_.tableStageHeight;
    emit sizeChanged();
    emit layoutRefreshed();
}

double Popup::cardRowHeight() const
{
    return scene::CARD_SIZE.height;
}

void Popup::placeCardsHolder(double x, double y)
{
    cardsHolder_.setPosition(x, y);
}

void Popup::close()
{
    manager_.removePopUp(this);
}

bool Popup::takeAnswer()
{
    if (answered_)
        return false;
    answered_ = true;
    return true;
}

void Popup::trackGame(const QString& action) const
{
    if (vc_.TRACK && vc_.tracker != nullptr)
        vc_.tracker->trackEvent(ViewConstants::TRACKCODE_CAT_GAME, action);
}

} // namespace tarvel
