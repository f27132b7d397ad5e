/*
 * Judges a trick held in a vector by letting winningIndexOf read it in place.
 */
#include "rules/TrickRules.h"

namespace tarvel::rules {

int winningCardIndex(const std::vector<SuitValue>& trick, int troef)
{
    return winningIndexOf(trick.size(), troef, [&trick](std::size_t i) { return trick[i]; });
}

} // namespace tarvel::rules
