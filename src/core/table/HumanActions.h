// The human's seat played the way a person plays it: the start screens, the deal dialog, the
// bidding popup, a card dragged onto the table with the finger, the confirmation and the tools.
// Tests and the simulation tool drive the table only through these controls.
#pragma once

#include "scene/Node.h"
#include "ui/PopupQuestion.h"

#include <QString>

#include <optional>

namespace tarvel {

class C_card;
class TableContext;
class TableMain;

class HumanActions {
public:
    // The bidding popup's buttons.
    using Bid = PopupQuestion::Knop;
    // Which legal card the human plays when a test lets it choose.
    // Winnen: the highest trump when it may be played, else the highest card.
    enum class Keuze { Laagste, Hoogste, Winnen };
    static constexpr int DRAG_STEPS = 6;

    explicit HumanActions(TableContext& context) : context_(context) {}

    // Join screen and, on a first start, the analytics question; false when nothing started.
    bool startTable(const QString& naam = QStringLiteral("Speler"),
                    const QString& difficulty = QStringLiteral("NORMAL"), bool track = false);

    // The deal dialog on screen: set the cut (0 to 10) and press "Deal".
    bool pressDeal(std::optional<double> cut = std::nullopt);
    // The bidding popup on screen: press a button; solo and abondance take a suit and a count.
    bool answer(Bid bid, int soort = 0, const QString& aantal = QString());
    bool biddingPopupShown() const;
    // The bidding popup of a troel round: its first row holds only "Doorgaan met troel".
    bool troelRoundShown() const;

    // What became of a card the human meant to drag onto the table.
    enum class Drag { Dragged, Covered, NoTable };

    // Touches the card where it shows, drags it over the table in a few moves and lets go. One
    // look at the screen decides both where the finger goes and what it lands on.
    Drag dragShownCardToTable(C_card* card);
    bool dragCardToTable(C_card* card) { return dragShownCardToTable(card) == Drag::Dragged; }
    // Drags the card to a point of the stage and lets go there.
    bool dragCardTo(C_card* card, scene::Point stagePoint, int steps = DRAG_STEPS);
    // Only touches the card (began and ended in place).
    bool tapCard(C_card* card);
    // The card confirmation: "Leggen" or "Nee".
    bool confirmCard();
    bool refuseCard();

    // Tools.
    bool pressHerverdeel(bool ok = true);
    // "herverdeel kaarten" and "Ok".
    bool pressRedeal() { return pressHerverdeel(true); }
    bool pressLaatsteSlag();
    // "Ga terug" of the last-trick or open-miserie view.
    bool pressGaTerug();

    // It is the human's turn in an open game and nothing stands in the way of a drop.
    bool myTurn() const;
    // A card the referee accepts now, lowest or highest of the candidates; none when not his turn.
    C_card* kiesKaart(Keuze keuze = Keuze::Laagste) const;
    // A stage point on the card that the finger reaches (no other card covers it).
    std::optional<scene::Point> touchPoint(C_card* card) const;

private:
    TableMain& table() const;
    bool drag(C_card* card, scene::Point from, scene::Point to, int steps);
    // Begins a touch at the first point of the card that shows; where, if it began.
    std::optional<scene::Point> touchWhereShown(C_card* card);
    void moveAndRelease(scene::Point from, scene::Point to, int steps);
    std::optional<scene::Point> tableMiddle() const;

    TableContext& context_;
};

} // namespace tarvel
