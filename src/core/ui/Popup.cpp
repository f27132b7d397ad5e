/*
 * Gives dialogs the stage's size, a row for cards and an answer that can be taken once. layCardRow
 * moves cards into cardsHolder_, starting at the offset cardRowLeft works out from width_, so a
 * row laid before a resize keeps its old offset until it is laid again.
 */
#include "ui/Popup.h"

#include "base/ViewConstants.h"
#include "cards/C_card.h"
#include "platform/AnalyticsClient.h"
#include "platform/Tweener.h"
#include "scene/AtlasSizes.h"
#include "ui/PopUpManager.h"

#include <algorithm>

namespace tarvel {

Popup::Popup(ViewConstants& vc, PopUpManager& manager, QString viewName, QObject* parent)
    : QObject(parent), vc_(vc), manager_(manager), viewName_(std::move(viewName))
{
    // The cards in a dialog are only looked at, never dragged.
    cardsHolder_.touchable = false;
    // Qualified because a subclass's override cannot run from this constructor.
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

double Popup::cardRowLeft(std::size_t count) const
{
    if (count == 0)
        return 0;
    // The row is one spacing for each card but the last, plus one full card. With a spacing of 30,
    // cards 100 wide and a stage of 400, five cards take 220 and start at 90.
    const double row = static_cast<double>(count - 1) * vc_.CARD_SPATIEERING + scene::CARD_SIZE.width;
    return std::max(0.0, (width_ - row) / 2);
}

void Popup::layCardRow(const std::vector<C_card*>& cards)
{
    double x = cardRowLeft(cards.size());
    for (C_card* card : cards) {
        // A tween still running would move the card away from its place in the row.
        if (vc_.tweener != nullptr)
            vc_.tweener->removeTweens(card);
        // Read before addChild changes the parent. A card already in the row keeps its startPos,
        // so laying the row again does not overwrite its place on the table.
        if (card->parent() != &cardsHolder_)
            card->startPos = card->position();
        cardsHolder_.addChild(card);
        card->setPosition(x, 0);
        x += vc_.CARD_SPATIEERING;
    }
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
