// What the statistics view shows, and who tells it: the history of the parties is kept above
// the table, which only opens the view.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tarvel {

// One contract over every game kept: how often the human and the computer players played it and
// made it, and the points the human won and lost in its games.
struct ContractStatistics {
    QString mode;
    int humanPlayed = 0;
    int humanMade = 0;
    int computersPlayed = 0;
    int computersMade = 0;
    int pointsWon = 0;
    int pointsLost = 0;
    bool operator==(const ContractStatistics&) const = default;
};

struct PartyStatistics {
    // Every contract, in the order of the bidding popup's buttons.
    std::vector<ContractStatistics> contracts;
    int games = 0;
    // The human's points per game.
    double averagePoints = 0;
    // The human's total at the end of the best and the worst party (the one under way counts).
    std::optional<int> bestParty;
    std::optional<int> worstParty;
};

class StatisticsSource {
public:
    virtual ~StatisticsSource() = default;
    virtual PartyStatistics statistics() const = 0;
};

} // namespace tarvel
