// A card on the table side: a display container that shows its face or its back, and what the
// table master needs to know about where the card is and who holds it.
#pragma once

#include "base/RecordNames.h"
#include "cards/Achterkant.h"
#include "cards/CardTable.h"
#include "cards/Voorkant.h"
#include "scene/Node.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace tarvel {

class C_card : public scene::Node {
public:
    // What a reader of the screen hears for a card lying face down; a face up one says its name.
    static inline const QString ACHTERKANT_NAAM = QStringLiteral("Gesloten kaart");

    // Shows its face; the back is made too but joins the card only when it is first turned over.
    explicit C_card(const CardIdentity& identity);

    // Puts the back on top and shows only the back.
    void omDraaienNaarAchterkant();
    // Puts the face on top and shows only the face. nogHit has no effect.
    void omDraaienNaarVoorkant(bool nogHit = false);
    // Puts the face on top again, leaving what shows as it is.
    void makeClickable();

    int soort = 0;
    int value = 0;
    QString naam;
    // Place 0 to 51 in deck order, set by the deck: a timer can name the card in a word.
    std::uint32_t deckIndex = 0;
    Voorkant voorkant;
    Achterkant achterkant;
    // The seat holding the card, set when it is dealt.
    Player* owner = nullptr;
    // Position in the owner's sorted hand, 0 to 12.
    int indexOnPlayer = 0;
    // Where the card goes back to: its place in the hand or on the table.
    scene::Point startPos;
    // Where inside the card the finger touched when a drag began.
    scene::Point localStartPos;
    // The card's positions during the current drag.
    std::vector<scene::Point> vorigePos;
    // Lies on the table in the current trick.
    bool opTafel = false;
    // Belongs to a trick already won.
    bool inSlag = false;
};

} // namespace tarvel
