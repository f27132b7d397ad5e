/*
 * Folds the game history into totals for each contract and an average for the human, and the party
 * records into a best and a worst party.
 */
#include "party/HistoryStatistics.h"

#include "base/Constants.h"

#include <algorithm>

namespace tarvel {

namespace {
using V = TableVocabulary;
constexpr std::size_t HUMAN = 0;
} // namespace

PartyStatistics statisticsOf(const PartyHistory& history)
{
    PartyStatistics s;
    // One row for each mode is made up front, so a contract never played still shows, with zeros,
    // and the order is fixed.
    for (const QString* mode :
         {&V::MODE_2vs2, &V::MODE_1vs3, &V::MODE_Troel, &V::MODE_MISERIE, &V::MODE_OPEN_MISERIE,
          &V::MODE_SOLO, &V::MODE_SOLOSLIM, &V::MODE_ABONDANCE_IN_TROEF, &V::MODE_ABONDANCE_TROEF_KIEZEN})
        s.contracts.push_back({*mode});
    int points = 0;
    for (const GameRecord& game : history.games()) {
        ++s.games;
        points += game.change[HUMAN];
        const auto contract =
            std::find_if(s.contracts.begin(), s.contracts.end(),
                         [&game](const ContractStatistics& c) { return c.mode == game.mode; });
        // A game with another mode still counts in the number of games and in the average, but in
        // no row.
        if (contract == s.contracts.end())
            continue;
        const bool human = game.declarer[HUMAN];
        // Seats 1 to 3. When the human declares with a computer, the game counts for both.
        const bool computers =
            std::any_of(game.declarer.begin() + 1, game.declarer.end(), [](bool d) { return d; });
        contract->humanPlayed += human ? 1 : 0;
        contract->humanMade += human && game.made ? 1 : 0;
        contract->computersPlayed += computers ? 1 : 0;
        contract->computersMade += computers && game.made ? 1 : 0;
        // A change of -6 adds 0 to the points won and 6 to the points lost.
        contract->pointsWon += std::max(game.change[HUMAN], 0);
        contract->pointsLost += std::max(-game.change[HUMAN], 0);
    }
    s.averagePoints = s.games > 0 ? static_cast<double>(points) / s.games : 0;
    for (const PartyRecord& party : history.parties()) {
        if (party.games == 0)
            continue;
        // value_or lets the first party with games set both ends, so a party total below zero can
        // still be the best.
        s.bestParty = std::max(s.bestParty.value_or(party.total), party.total);
        s.worstParty = std::min(s.worstParty.value_or(party.total), party.total);
    }
    return s;
}

} // namespace tarvel
