/*
 * Turns a mode into score tables by asking the rules about each of the 14 possible trick counts,
 * so points can be read by index.
 */
#include "search/Contract.h"

#include "base/Constants.h"
#include "rules/Scoring.h"

namespace tarvel::search {

Contract contractOf(const QString& mode, int troef, std::uint8_t declaringSeats, int aantal)
{
    Contract c;
    c.troef = troef;
    c.trumps = suitMask(troef);
    c.troel = mode == TableVocabulary::MODE_Troel;
    c.declaringSeats = declaringSeats;
    // Asked with one declaring trick and none for the others: a false answer means such a trick
    // ends the game.
    c.endsOnDeclaringTrick = !rules::checkSoloEnMiserie(mode, 1, 0);
    c.endsOnOtherTrick = !rules::checkSoloEnMiserie(mode, 0, 1);
    for (int n = 0; n <= TRICKS; ++n) {
        const rules::GameScore score = rules::scoreGame(mode, n, aantal);
        c.declaringPoints[static_cast<std::size_t>(n)] = score.declaring;
        c.otherPoints[static_cast<std::size_t>(n)] = score.other;
    }
    return c;
}

} // namespace tarvel::search
