/*
 * Narrows a hand to the cards a computer player may choose from. kandidaten empties the result,
 * lets restrictedSet fill it by the rule for this turn, and falls back to the whole hand if
 * nothing fits. The sets hold the hand's own card pointers, in hand order.
 */
#include "rules/TurnCandidates.h"

#include "base/Constants.h"
#include "cards/V_card.h"

#include <algorithm>

namespace tarvel::rules {

namespace {
using V = TableVocabulary;

template <typename Keep> void keepInOrder(const V_hand& hand, Keep keep, V_hand& kept)
{
    std::copy_if(hand.begin(), hand.end(), std::back_inserter(kept),
                 [&](const V_card* c) { return keep(*c); });
}

void restrictedSet(const V_hand& hand, TrickCards slag, bool eersteSlag, const QString& mode, int troef,
                   V_hand& set)
{
    if (!slag.empty()) {
        const int gevraagd = slag.front()->soort;
        keepInOrder(
            hand, [gevraagd](const V_card& c) { return c.soort == gevraagd; }, set);
    } else if (!eersteSlag) {
        set = hand;
    } else if (mode == V::MODE_Troel) {
        // Keeps every ace, but the leader vindTroel names holds just the fourth one, so one card
        // is left.
        keepInOrder(
            hand, [](const V_card& c) { return c.value == V::AAS; }, set);
    } else {
        keepInOrder(
            hand, [troef](const V_card& c) { return c.soort != troef; }, set);
    }
}
} // namespace

void kandidaten(const V_hand& hand, TrickCards slag, bool eersteSlag, const QString& mode, int troef,
                V_hand& set)
{
    // Needed because keepInOrder appends: cards from the previous turn would otherwise stay in the
    // set.
    set.clear();
    restrictedSet(hand, slag, eersteSlag, mode, troef, set);
    // Also covers a hand without the suit led, which may then play anything, trumps included.
    if (set.empty())
        set = hand;
}

V_hand kandidaten(const V_hand& hand, TrickCards slag, bool eersteSlag, const QString& mode, int troef)
{
    V_hand set;
    set.reserve(hand.size());
    kandidaten(hand, slag, eersteSlag, mode, troef, set);
    return set;
}

} // namespace tarvel::rules
