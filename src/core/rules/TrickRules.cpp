#include "rules/TrickRules.h"

namespace tarvel::rules {

int winningCardIndex(const std::vector<SuitValue>& trick, int troef)
{
    if (trick.empty())
        return -1;
    int winner = 0;
    int suitToBeat = trick[0].soort;
    for (int i = 1; i < static_cast<int>(trick.size()); ++i) {
        const SuitValue& card = trick[static_cast<std::size_t>(i)];
        const SuitValue& best = trick[static_cast<std::size_t>(winner)];
        if (card.soort == suitToBeat && card.value > best.value) {
            winner = i;
        } else if (troef != 0 && card.soort == troef && best.soort != troef) {
            winner = i;
            suitToBeat = troef;
        }
    }
    return winner;
}

}  // namespace tarvel::rules
