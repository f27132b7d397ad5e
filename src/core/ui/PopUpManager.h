// Shows the dialogs one at a time over a dimmed table and keeps the others waiting; the last
// one queued comes first. It owns every dialog it is given until the dialog is closed.
#pragma once

#include "platform/Scheduler.h"
#include "scene/Node.h"
#include "ui/Popup.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace tarvel {

struct ViewConstants;
class SaveSettings;

class PopUpManager : public QObject {
    Q_OBJECT
    // The dialog now shown, for the view to lay out; null when none is.
    Q_PROPERTY(QObject* shownPopup READ shownPopup NOTIFY shownPopupChanged)

public:
    static constexpr std::uint32_t FUZZY_COLOR = 0xFF333333;
    static constexpr double FUZZY_ALPHA = 0.8;
    static constexpr double FUZZY_FADE_SECONDS = 0.5;
    // Before the next waiting dialog shows, divided by the speed.
    static constexpr double NEXT_POPUP_DELAY_MS = 250;

    // fuzzy and overlay are the table's dimming and popup layers; without them the manager
    // makes its own dimming layer and stands alone (tests, tools).
    PopUpManager(ViewConstants& vc, SaveSettings& settings, scene::Node* fuzzy = nullptr,
                 scene::Node* overlay = nullptr, QObject* parent = nullptr);
    ~PopUpManager() override;

    // Shows the dialog, or makes it wait while another one is shown.
    Popup* addPopUp(std::unique_ptr<Popup> popup);
    template <typename P> P* addPopUp(std::unique_ptr<P> popup)
    {
        P* raw = popup.get();
        addPopUp(std::unique_ptr<Popup>(std::move(popup)));
        return raw;
    }
    // Closes the dialog; a little later the most recently queued waiting one shows.
    void removePopUp(Popup* popup);
    // A dialog answered without ever being handed over (the card confirmation with
    // confirmations off): it lifts the dimming and lets the next waiting dialog come, but never
    // disturbs a dialog on screen.
    void closeUnshown();
    // Fits the dimming layer to the stage.
    void resize();
    // Every dialog fills the stage and centres its own content, so there is nothing to do.
    void centerPopUp(Popup*) {}

    // The open-popup slot.
    Popup* popupOpen() const { return popupOpen_; }
    QObject* shownPopup() const { return shown_; }
    // Empties the slot at once, leaving the dialog on screen until it is removed.
    void popupOpenDirectNull();
    // Closes whatever dialog the slot holds; the table uses it when it gathers the cards.
    void removePopup();

    scene::Node* fuzzy() const { return fuzzy_; }
    // The manager's own display container, on top of the popup layer while a dialog shows.
    scene::Node* node() { return &node_; }
    std::size_t waitingCount() const;

signals:
    void popupOpenChanged();
    void shownPopupChanged();

private:
    void show(Popup* popup);
    void setPopupOpen(Popup* popup);
    void setShown(Popup* popup);
    bool isHeld(const Popup* popup) const;
    void hideFuzzy();
    void scheduleNextPopup();
    void nextPopup();
    std::unique_ptr<Popup> takeHeld(Popup* popup);
    void dropLater(std::unique_ptr<Popup> popup);

    ViewConstants& vc_;
    SaveSettings& settings_;
    std::unique_ptr<scene::Node> ownFuzzy_;
    scene::Node* fuzzy_ = nullptr;
    scene::Node* overlay_ = nullptr;
    scene::Node node_;
    Popup* popupOpen_ = nullptr;
    // The dialog on screen; the same as the slot except for the moment between
    // popupOpenDirectNull and the dialog's removal.
    Popup* shown_ = nullptr;
    // Every dialog shown or waiting; the waiting order is ViewConstants::nextPopup.
    std::vector<std::unique_ptr<Popup>> held_;
    // Closed dialogs wait here for the next turn of the clock: a dialog is often closed from
    // inside its own button handler, which must be able to finish.
    std::vector<std::unique_ptr<Popup>> closed_;
    std::vector<platform::Scheduler::TimerId> nextPopupTimers_;
    platform::Scheduler::TimerId dropTimer_ = 0;
};

} // namespace tarvel
