// Duplicate matches between two levels: every deal is played twice with the same cards, level A
// in seats 0 and 2 and level B in seats 1 and 3, then the other way round, so that the cards
// favour neither. Deals are spread over threads; the figures do not depend on how many.
#pragma once

#include "ArenaTable.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace tarvel::arena {

struct MatchOptions {
    std::uint64_t deals = 100;
    std::uint64_t seed = 1;
    QString a = QStringLiteral("HARD");
    QString b = QStringLiteral("NORMAL");
    int threads = 1;
};

struct LevelFigures {
    QString level;
    // Points over all its seat-games, and how many seat-games.
    double points = 0;
    std::uint64_t seatGames = 0;
    // Games in which a seat of this level played the contract, and how many of them it made.
    std::uint64_t declared = 0;
    std::uint64_t made = 0;
    std::vector<double> decisionMs;

    double meanPoints() const { return seatGames > 0 ? points / static_cast<double>(seatGames) : 0; }
    double madeRate() const
    {
        return declared > 0 ? static_cast<double>(made) / static_cast<double>(declared) : 0;
    }
    // The q-th quantile (0 to 1) of the decision times, 0 when there were none.
    double decisionQuantile(double q) const;
};

// The plays of one contract: how many, and what level A won over level B in them.
struct ModeFigures {
    std::uint64_t plays = 0;
    double diff = 0;
};

struct MatchResult {
    MatchOptions options;
    std::array<LevelFigures, 2> levels;
    // A - B in points per game per seat, its mean over the deals with a 95 % interval.
    double diff = 0;
    double ciLow = 0;
    double ciHigh = 0;
    QMap<QString, ModeFigures> byMode;
    std::uint64_t games = 0;
    std::uint64_t passedOut = 0;
    std::uint64_t faults = 0;
    double wallSeconds = 0;
};

// The seed of deal d's cards, and of the table that plays it for the first or the second time.
std::uint64_t dealSeed(std::uint64_t seed, std::uint64_t deal, int play);

MatchResult runMatch(const MatchOptions& options);

// The report's lines; the last is one JSON object.
QByteArray report(const MatchResult& result);

} // namespace tarvel::arena
