// The human plays by dragging a card onto the table: the drag, the referee, putting a refused
// card back, the confirmation, the throw, and the open-miserie view of the declarer's hand.
// A card played from the keyboard lands on the table by the same way as one let go there.
#pragma once

#include "scene/Node.h"

#include <QPointer>

namespace tarvel {

class C_card;
class PopupKaartLeggen;
class PopupOpenMiserie;
class TableMain;
struct ViewConstants;

class HumanPlay {
public:
    // How many of the drag's last positions the throw looks back over.
    static constexpr int THROW_HISTORY = 4;

    // Hears the human's cards leave the hand: one played, or all of them gathered.
    class HandWatcher {
    public:
        virtual ~HandWatcher() = default;
        virtual void played(C_card* card) = 0;
        virtual void gathered() = 0;
    };

    HumanPlay(TableMain& table, ViewConstants& vc);

    void touchHandlerCard(C_card* card, const scene::TouchEvent& event);
    // The human's card lies on the table: the referee decides. An accepted card is played, after
    // the confirmation when that is asked for; a refused one goes back to the hand.
    void dropOnTable(C_card* card);
    // The referee's verdict on the human's card, its lines printed.
    bool checkKaart(C_card* card);
    void kaartTerugLeggen(C_card* card);
    void kaartLeggenJa();
    void kaartLeggenNee();
    void legKaart(C_card* card);
    void reOrderCards();
    C_card* kaartLeggenKaart() const { return kaartLeggenKaart_; }
    // The cards are gathered: a card waiting for its confirmation is no longer the human's.
    void gathered()
    {
        kaartLeggenKaart_ = nullptr;
        if (watcher_ != nullptr)
            watcher_->gathered();
    }
    // One watcher at most; nullptr lets it go.
    void setHandWatcher(HandWatcher* watcher) { watcher_ = watcher; }

private:
    void touchBegan(C_card* card, const scene::TouchEvent& event);
    void touchEnded(C_card* card, const scene::TouchEvent& event);
    // The card flies on a little in the direction it was moving when released.
    void throwCard(C_card* card);
    void toonOpenMiserieView();
    void openMiserieTerug();

    TableMain& table_;
    ViewConstants& vc_;
    C_card* kaartLeggenKaart_ = nullptr;
    HandWatcher* watcher_ = nullptr;
    QPointer<PopupKaartLeggen> popupKaartLeggen_;
    QPointer<PopupOpenMiserie> popupOpenMiserie_;
};

} // namespace tarvel
