// The human plays by dragging a card onto the table: the drag, the referee, putting a refused
// card back, the confirmation, the throw, and the open-miserie view of the declarer's hand.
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

    HumanPlay(TableMain& table, ViewConstants& vc);

    void touchHandlerCard(C_card* card, const scene::TouchEvent& event);
    // The referee's verdict on the human's card, its lines printed.
    bool checkKaart(C_card* card);
    void kaartTerugLeggen(C_card* card);
    void kaartLeggenJa();
    void kaartLeggenNee();
    void legKaart(C_card* card);
    void reOrderCards();
    C_card* kaartLeggenKaart() const { return kaartLeggenKaart_; }
    // The cards are gathered: a card waiting for its confirmation is no longer the human's.
    void forgetDroppedCard() { kaartLeggenKaart_ = nullptr; }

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
    QPointer<PopupKaartLeggen> popupKaartLeggen_;
    QPointer<PopupOpenMiserie> popupOpenMiserie_;
};

} // namespace tarvel
