/*
 * Acts on the table as a person would and reports whether the control was there to use. The popup
 * methods look up the popup now shown, cast it to the kind they need and call its button; the card
 * methods look for a spot where the card shows and send touch phases through the context's touch
 * dispatcher. kiesKaart only picks a card; the caller then passes it to one of the drag methods.
 * No state is kept here between calls, so every method judges the table as it stands at that
 * moment.
 */
#include "table/HumanActions.h"

#include "base/ViewConstants.h"
#include "cards/C_card.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"
#include "table/RefereeQuery.h"
#include "table/TableContext.h"
#include "table/TableMain.h"
#include "ui/PopUpManager.h"
#include "ui/PopupDeal.h"
#include "ui/PopupKaartLeggen.h"
#include "ui/PopupLaatsteSlag.h"
#include "ui/PopupOpenMiserie.h"
#include "ui/PopupConfirmHerverdeel.h"
#include "ui/PopupQuestion.h"
#include "ui/ScreenJoin.h"
#include "ui/ScreenNavigator.h"
#include "ui/ScreenVraagGoogleAnalytics.h"
#include "ui/TabTools.h"

#include <algorithm>

namespace tarvel {

namespace {
using V = ViewConstants;
// Points of the card face tried for a touch, as fractions of its size: the left strip first,
// which the next card of the hand leaves free.
constexpr double TOUCH_FRACTIONS[][2] = {{0.1, 0.5}, {0.1, 0.2}, {0.1, 0.85},
                                         {0.5, 0.5}, {0.9, 0.5}, {0.5, 0.15}};

// Null covers three cases alike: no popup manager, no popup shown, or a popup of another kind.
// Callers therefore need one check before they press anything.
template <typename P> P* shownAs(const TableMain& table)
{
    return table.popupManager() ? qobject_cast<P*>(table.popupManager()->shownPopup()) : nullptr;
}

// Example: bounds at x 100 with width 80 and fraction 0.1 give x 108.
scene::Point pointOn(const scene::Rect& bounds, const double (&fraction)[2])
{
    return {bounds.x + bounds.width * fraction[0], bounds.y + bounds.height * fraction[1]};
}

// A hit can land on a child node inside the card, so the parents are climbed until the card is
// met. A null node, where nothing was hit, gives false.
bool belongsTo(const scene::Node* node, const scene::Node* card)
{
    for (; node != nullptr; node = node->parent())
        if (node == card)
            return true;
    return false;
}
} // namespace

TableMain& HumanActions::table() const
{
    return context_.table();
}

bool HumanActions::startTable(const QString& naam, const QString& difficulty, bool track)
{
    ScreenJoin* join = table().scrJoin();
    if (join == nullptr || !join->active())
        return false;
    join->setPlayerName(naam);
    // A difficulty that is not in the list leaves the join screen's own choice standing.
    const auto index = join->difficultyValues().indexOf(difficulty);
    if (index >= 0)
        join->setDifficultyIndex(static_cast<int>(index));
    join->go();
    // The question is answered only when go() has led to it; otherwise the start is already
    // complete.
    if (table().navigator()->currentScreen() == V::SCREEN_ANALYTICS_QUESTION) {
        if (track)
            table().scrAnalytics()->ja();
        else
            table().scrAnalytics()->nee();
    }
    // Success is read from the result, a party on the table, and not from the buttons having been
    // pressed.
    return table().party() != nullptr;
}

bool HumanActions::pressDeal(std::optional<double> cut)
{
    auto* popup = shownAs<PopupDeal>(table());
    if (popup == nullptr)
        return false;
    // Without a cut the slider stays where the popup has it.
    if (cut)
        popup->setSliderCoupeer(*cut);
    popup->deal();
    return true;
}

bool HumanActions::biddingPopupShown() const
{
    return shownAs<PopupQuestion>(table()) != nullptr;
}

bool HumanActions::troelRoundShown() const
{
    const auto* popup = shownAs<PopupQuestion>(table());
    return popup != nullptr && popup->troelRow();
}

// A soort of 0 and an empty aantal both mean "leave the popup's own choice". Both values are set
// before press(), since the press is what gives the answer.
bool HumanActions::answer(Bid bid, int soort, const QString& aantal)
{
    auto* popup = shownAs<PopupQuestion>(table());
    if (popup == nullptr)
        return false;
    if (soort != 0)
        popup->setGekozenSoort(soort);
    if (!aantal.isEmpty())
        popup->setAantalIndex(static_cast<int>(popup->aantalItems().indexOf(aantal)));
    popup->press(bid);
    return true;
}

// Only looks: it hit-tests the candidate points in order and returns the first where the topmost
// node belongs to the card, without starting a touch. A card covered except for its left strip is
// thus still found at (0.1, 0.5).
std::optional<scene::Point> HumanActions::touchPoint(C_card* card) const
{
    if (card == nullptr)
        return std::nullopt;
    const scene::Rect bounds = card->boundsIn(nullptr);
    for (const auto& f : TOUCH_FRACTIONS) {
        const scene::Point p = pointOn(bounds, f);
        if (belongsTo(context_.stage().hitTest(p), card))
            return p;
    }
    return std::nullopt;
}

// Tries the same points as touchPoint, but beginOn really starts the touch. After a success the
// caller has to send Ended, as dragCardTo and tapCard do; after nullopt there is nothing to end.
std::optional<scene::Point> HumanActions::touchWhereShown(C_card* card)
{
    if (card == nullptr)
        return std::nullopt;
    const scene::Rect bounds = card->boundsIn(nullptr);
    for (const auto& f : TOUCH_FRACTIONS) {
        const scene::Point p = pointOn(bounds, f);
        if (context_.touch().beginOn(card, p))
            return p;
    }
    return std::nullopt;
}

bool HumanActions::dragCardTo(C_card* card, scene::Point target, int steps)
{
    const auto start = touchWhereShown(card);
    if (!start)
        return false;
    moveAndRelease(*start, target, steps);
    return true;
}

bool HumanActions::drag(C_card* card, scene::Point start, scene::Point target, int steps)
{
    auto& touch = context_.touch();
    touch.dispatch(scene::TouchPhase::Began, start);
    if (touch.target() == nullptr || !belongsTo(touch.target(), card))
        return false;
    moveAndRelease(start, target, steps);
    return true;
}

// Counts from 1 because the start point already went out with Began. From x 100 to x 400 in 6
// steps the moves go to 150, 200, 250, 300, 350 and 400, and then Ended follows at 400. Each move
// also adds an entry to the card's position history, from which HumanPlay works out the throw, so
// the number of steps affects how far a released card glides.
void HumanActions::moveAndRelease(scene::Point start, scene::Point target, int steps)
{
    auto& touch = context_.touch();
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        touch.dispatch(scene::TouchPhase::Moved,
                       {start.x + (target.x - start.x) * t, start.y + (target.y - start.y) * t});
    }
    touch.dispatch(scene::TouchPhase::Ended, target);
}

std::optional<scene::Point> HumanActions::tableMiddle() const
{
    const Table* tafel = table().tafel();
    if (tafel == nullptr)
        return std::nullopt;
    const scene::Rect bounds = tafel->boundsIn(nullptr);
    return scene::Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

HumanActions::Drag HumanActions::dragShownCardToTable(C_card* card)
{
    const auto middle = tableMiddle();
    // Without a table no touch is begun; touchPoint only tells whether the card could have been
    // reached. With a table, the drag's own first touch decides between Dragged and Covered.
    if (!middle)
        return touchPoint(card) ? Drag::NoTable : Drag::Covered;
    return dragCardTo(card, *middle) ? Drag::Dragged : Drag::Covered;
}

bool HumanActions::tapCard(C_card* card)
{
    const auto point = touchWhereShown(card);
    if (!point)
        return false;
    // Ended at the point where the touch began, with no move between, so the card is released
    // where it lay.
    context_.touch().dispatch(scene::TouchPhase::Ended, *point);
    return true;
}

bool HumanActions::confirmCard()
{
    auto* popup = shownAs<PopupKaartLeggen>(table());
    if (popup == nullptr)
        return false;
    popup->leggen();
    return true;
}

bool HumanActions::refuseCard()
{
    auto* popup = shownAs<PopupKaartLeggen>(table());
    if (popup == nullptr)
        return false;
    popup->nee();
    return true;
}

bool HumanActions::pressHerverdeel(bool ok)
{
    TabTools* tools = table().toolsTab();
    // The tool counts as pressable only when it is offered and no popup lies over the table.
    if (tools == nullptr || !tools->herverdeelOffered() || table().popupOpen() != nullptr)
        return false;
    tools->herverdeelKaarten();
    // The tool does not redeal by itself here: it has to bring up the confirmation, and without
    // that nothing was pressed. Cancelling also returns true, since the result says the dialog was
    // answered and not that cards were redealt.
    auto* confirm = shownAs<PopupConfirmHerverdeel>(table());
    if (confirm == nullptr)
        return false;
    if (ok)
        confirm->ok();
    else
        confirm->annuleer();
    return true;
}

bool HumanActions::pressLaatsteSlag()
{
    TabTools* tools = table().toolsTab();
    if (tools == nullptr || table().popupOpen() != nullptr)
        return false;
    tools->laatsteSlagInkijken();
    // True only when the view really came up, so a press that shows no trick reports false.
    return shownAs<PopupLaatsteSlag>(table()) != nullptr;
}

bool HumanActions::pressGaTerug()
{
    if (auto* view = shownAs<PopupLaatsteSlag>(table())) {
        view->back();
        return true;
    }
    if (auto* view = shownAs<PopupOpenMiserie>(table())) {
        view->back();
        return true;
    }
    return false;
}

bool HumanActions::myTurn() const
{
    const TableMain& tafel = table();
    const Party* party = tafel.party();
    const Game* game = party ? party->currentGame() : nullptr;
    // Mostly another seat is to play: that is asked first.
    if (game == nullptr || game->currentPlayer() != tafel.getSelf() || game->gameAfgesloten)
        return false;
    const Round* trick = game->currentRound();
    // A trick that holds four cards is full, so a drop has to wait until a new one is current. An
    // open popup blocks the drop as well.
    return trick != nullptr && trick->cards.size() < 4 && tafel.popupOpen() == nullptr;
}

// Returns null when it is not the human's turn or the referee accepts nothing, so callers must
// check. myTurn() has already proved that party and game exist, which is why they are dereferenced
// below without a test.
C_card* HumanActions::kiesKaart(Keuze keuze) const
{
    if (!myTurn())
        return nullptr;
    // Only what the referee would accept on a drop; none when it accepts nothing.
    std::vector<C_card*> kandidaten = acceptedCards(*table().party(), *table().getSelf());
    if (kandidaten.empty())
        return nullptr;
    const int troef = table().party()->currentGame()->troef();
    // Compares value alone, across suits; among equal values the first candidate wins, for lowest
    // and highest alike.
    const auto lower = [](const C_card* a, const C_card* b) { return a->value < b->value; };
    // Trumps replace the candidates only if there is at least one: with a 12 of another suit and a
    // trump 4, Winnen plays the 4 while Hoogste plays the 12. Without a trump both pick the same
    // card.
    if (keuze == Keuze::Winnen) {
        std::vector<C_card*> troeven;
        std::copy_if(kandidaten.begin(), kandidaten.end(), std::back_inserter(troeven),
                     [troef](const C_card* c) { return c->soort == troef; });
        if (!troeven.empty())
            kandidaten = troeven;
    }
    return keuze == Keuze::Laagste ? *std::min_element(kandidaten.begin(), kandidaten.end(), lower)
                                   : *std::max_element(kandidaten.begin(), kandidaten.end(), lower);
}

} // namespace tarvel
