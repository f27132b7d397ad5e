// What the screens, tabs and dialogs need from the table master, and nothing more. TableMain
// implements it; the view-models are tested against a fake.
#pragma once

#include "base/RecordNames.h"

#include <QString>

namespace scene {
class Node;
}

namespace tarvel {

class TableServices {
public:
    virtual ~TableServices() = default;

    // The deal dialog's "Deal": deals with the cut of the dialog last made.
    virtual void deal() = 0;
    // The redeal confirmation's "Ok": gathers the cards and deals them again.
    virtual void doHerverdeel() = 0;
    // The card confirmation's "Leggen" and "Nee": plays the dropped card, or takes it back.
    virtual void kaartLeggenJa() = 0;
    virtual void kaartLeggenNee() = 0;

    // Buttons of the tools tab that belong to the table master.
    virtual void laatsteSlagInzien() = 0;
    virtual void clickHerverdeel() = 0;
    virtual void exitGame() = 0;

    // The start screens hand over to the table here.
    virtual void startTableWithMessage() = 0;
    // Builds the fixed controls of the game screen; the game screen asks for it once.
    virtual void setVisuals() = 0;

    // Bid state that the bidding popup reads when a button is pressed.
    virtual int iAantalErvoorgaanGeboden() const = 0;
    virtual QString troefLaatsteKaart() const = 0;
    virtual QString troefSoortGeboden() const = 0;
    virtual void setTroefSoortGeboden(const QString& soort) = 0;

    // The human's seat: its record, its client identifier and its role ("MASTER" here).
    virtual Player* getSelf() const = 0;
    virtual QString selfID() const = 0;
    virtual const QString& selfRole() const = 0;

    // Recomputes the home points of the cards in hands; the bidding popup calls it on closing.
    virtual void calculateStartPos() = 0;
    // The display container of the game screen, where the human's cards go back to.
    virtual scene::Node* gameScreenNode() = 0;
};

} // namespace tarvel
