/*
 * Owns dialogs in held_ while they show or wait, with raw pointers to them in popupOpen_, shown_
 * and vc_.nextPopup. addPopUp takes ownership, and show puts the dialog on screen or queues it.
 * removePopUp moves it to closed_ for destruction on a zero-delay timer and, if it was the shown
 * one, schedules nextPopup, which sends the newest waiting dialog through show again. The slot
 * popupOpen_, not shown_, decides whether a dialog has to wait.
 */
#include "ui/PopUpManager.h"

#include "base/ViewConstants.h"
#include "platform/Tweener.h"
#include "settings/SaveSettings.h"

#include <algorithm>

namespace tarvel {

PopUpManager::PopUpManager(ViewConstants& vc, SaveSettings& settings, scene::Node* fuzzy,
                           scene::Node* overlay, QObject* parent)
    : QObject(parent), vc_(vc), settings_(settings), fuzzy_(fuzzy), overlay_(overlay)
{
    // With no layer from the table the manager owns one itself, so the other methods can use
    // fuzzy_ without a null check.
    if (fuzzy_ == nullptr) {
        ownFuzzy_ = std::make_unique<scene::Node>(scene::Node::Kind::Rectangle);
        fuzzy_ = ownFuzzy_.get();
    }
    fuzzy_->color = FUZZY_COLOR;
    fuzzy_->visible = false;
    fuzzy_->alpha = 0;
}

PopUpManager::~PopUpManager()
{
    // The timer callbacks capture this, so none may fire after the manager is gone.
    if (vc_.scheduler != nullptr) {
        for (const auto id : nextPopupTimers_)
            vc_.scheduler->cancel(id);
        vc_.scheduler->cancel(dropTimer_);
    }
    if (vc_.tweener != nullptr)
        vc_.tweener->removeTweens(fuzzy_);
    // The queue lives in vc_ but points at dialogs in held_, which die with the manager.
    vc_.nextPopup.clear();
}

Popup* PopUpManager::addPopUp(std::unique_ptr<Popup> popup)
{
    if (popup == nullptr)
        return nullptr;
    // Taken before the move, which leaves popup null.
    Popup* raw = popup.get();
    held_.push_back(std::move(popup));
    show(raw);
    return raw;
}

void PopUpManager::show(Popup* popup)
{
    if (overlay_ != nullptr)
        overlay_->addChild(&node_);
    fuzzy_->visible = true;
    resize();
    if (vc_.tweener != nullptr)
        vc_.tweener->to(fuzzy_, FUZZY_FADE_SECONDS, {{platform::TweenProperty::Alpha, FUZZY_ALPHA}});
    else
        fuzzy_->alpha = FUZZY_ALPHA;

    // After popupOpenDirectNull the slot is empty while shown_ still holds a dialog. The new one
    // then shows at once: setShown takes the old dialog's cards off the node, and the old dialog
    // stays in held_ until it is removed.
    if (popupOpen_ == nullptr) {
        node_.addChild(popup->cardsHolder());
        setShown(popup);
        setPopupOpen(popup);
    } else {
        vc_.nextPopup.push_back(popup);
    }
}

void PopUpManager::removePopUp(Popup* popup)
{
    if (popup == nullptr)
        return;
    // A closed dialog can linger in closed_ for a while. A repeated call must stop here, or it
    // would fall through to closeUnshown and could schedule a second next dialog.
    const bool alreadyClosed = std::any_of(closed_.begin(), closed_.end(),
                                           [popup](const auto& closed) { return closed.get() == popup; });
    if (alreadyClosed)
        return;

    auto waiting = std::find(vc_.nextPopup.begin(), vc_.nextPopup.end(), popup);
    if (waiting != vc_.nextPopup.end()) {
        // Closed before its turn came: it simply never shows, and the shown dialog stays.
        vc_.nextPopup.erase(waiting);
        dropLater(takeHeld(popup));
        return;
    }

    if (popup == shown_) {
        hideFuzzy();
        node_.removeChild(popup->cardsHolder());
        setShown(nullptr);
        if (popupOpen_ == popup)
            setPopupOpen(nullptr);
        dropLater(takeHeld(popup));
        scheduleNextPopup();
        return;
    }

    if (isHeld(popup)) {
        // Pushed off the screen by a later dialog after its slot was emptied early.
        node_.removeChild(popup->cardsHolder());
        dropLater(takeHeld(popup));
        return;
    }

    // Reached only by a dialog the manager does not hold.
    closeUnshown();
}

void PopUpManager::closeUnshown()
{
    if (popupOpen_ == nullptr && shown_ == nullptr) {
        hideFuzzy();
        scheduleNextPopup();
    }
}

void PopUpManager::resize()
{
    // A square with the longer side covers the stage in both directions: a stage of 800 by 600
    // gets a layer of 800 by 800.
    const double side = std::max(vc_.tableStageWidth, vc_.tableStageHeight);
    fuzzy_->setPosition(0, 0);
    fuzzy_->width = side;
    fuzzy_->height = side;
}

void PopUpManager::popupOpenDirectNull()
{
    setPopupOpen(nullptr);
}

void PopUpManager::removePopup()
{
    Popup* popup = popupOpen_;
    if (popup == nullptr)
        return;
    // Runs while the dialog is still held, so it can give back what it took from the table before
    // it is removed.
    popup->dismissed();
    removePopUp(popup);
}

std::size_t PopUpManager::waitingCount() const
{
    return vc_.nextPopup.size();
}

void PopUpManager::setPopupOpen(Popup* popup)
{
    if (popupOpen_ == popup)
        return;
    popupOpen_ = popup;
    emit popupOpenChanged();
}

void PopUpManager::setShown(Popup* popup)
{
    if (shown_ == popup)
        return;
    // Needed only when one dialog directly replaces another; before a change to null, removePopUp
    // has already detached the cards.
    if (shown_ != nullptr && popup != nullptr)
        node_.removeChild(shown_->cardsHolder());
    shown_ = popup;
    emit shownPopupChanged();
}

bool PopUpManager::isHeld(const Popup* popup) const
{
    return std::any_of(held_.begin(), held_.end(), [popup](const auto& held) { return held.get() == popup; });
}

void PopUpManager::hideFuzzy()
{
    // A fade still running would raise the alpha again after it is set to 0 below.
    if (vc_.tweener != nullptr)
        vc_.tweener->removeTweens(fuzzy_);
    fuzzy_->visible = false;
    fuzzy_->alpha = 0;
}

void PopUpManager::scheduleNextPopup()
{
    if (vc_.scheduler == nullptr)
        return;
    // Several delays can be pending at once, so their ids are kept for the destructor to cancel;
    // those that have fired are dropped here to stop the list growing. With a snelheid of 2 the
    // delay is 250 / 2 = 125 ms.
    std::erase_if(nextPopupTimers_, [this](auto id) { return !vc_.scheduler->isActive(id); });
    nextPopupTimers_.push_back(
        vc_.scheduler->singleShot(NEXT_POPUP_DELAY_MS / settings_.snelheid(), [this] { nextPopup(); }));
}

void PopUpManager::nextPopup()
{
    if (vc_.nextPopup.empty())
        return;
    // With B and then C queued, C comes first. If another dialog took the slot during the delay,
    // show puts this one back at the end of the queue.
    Popup* popup = vc_.nextPopup.back();
    vc_.nextPopup.pop_back();
    show(popup);
}

std::unique_ptr<Popup> PopUpManager::takeHeld(Popup* popup)
{
    const auto it =
        std::find_if(held_.begin(), held_.end(), [popup](const auto& held) { return held.get() == popup; });
    if (it == held_.end())
        return nullptr;
    std::unique_ptr<Popup> taken = std::move(*it);
    held_.erase(it);
    return taken;
}

void PopUpManager::dropLater(std::unique_ptr<Popup> popup)
{
    if (popup == nullptr)
        return;
    closed_.push_back(std::move(popup));
    // One pending timer serves all dialogs closed before it fires. Without a scheduler they stay
    // in closed_ until the manager is destroyed.
    if (vc_.scheduler == nullptr || vc_.scheduler->isActive(dropTimer_))
        return;
    dropTimer_ = vc_.scheduler->singleShot(0, [this] {
        // Destroying may run code of the dialogs; keep the list consistent meanwhile.
        auto doomed = std::move(closed_);
        closed_.clear();
    });
}

} // namespace tarvel
