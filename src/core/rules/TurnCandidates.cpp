#include "rules/TurnCandidates.h"

#include "Constants.h"
#include "cards/V_card.h"

#include <algorithm>

namespace tarvel::rules {

namespace {
using V = TableVocabulary;

template <typename Keep> V_hand keepInOrder(const V_hand& hand, Keep keep)
{
    V_hand kept;
    kept.reserve(hand.size());
    std::copy_if(hand.begin(), hand.end(), std::back_inserter(kept),
                 [&](const V_card* c) { return keep(*c); });
    return kept;
}

V_hand restrictedSet(const V_hand& hand, const V_hand& slag, bool eersteSlag, const QString& mode, int troef)
{
    if (!slag.empty()) {
        const int gevraagd = slag.front()->soort;
        return keepInOrder(hand, [gevraagd](const V_card& c) { return c.soort == gevraagd; });
    }
    if (!eersteSlag)
        return hand;
    if (mode == V::MODE_Troel)
        return keepInOrder(hand, [](const V_card& c) { return c.value == V::AAS; });
    return keepInOrder(hand, [troef](const V_card& c) { return c.soort != troef; });
}
}  // namespace

V_hand kandidaten(const V_hand& hand, const V_hand& slag, bool eersteSlag, const QString& mode, int troef)
{
    V_hand set = restrictedSet(hand, slag, eersteSlag, mode, troef);
    return set.empty() ? hand : set;
}

}  // namespace tarvel::rules
