// Soak runs: whole parties of tarvel-sim's driver over every difficulty and speed, each party
// watched by the invariant checker and, unless switched off, shaken by the restless human.
#pragma once

#include "SoakChaos.h"
#include "SoakChecker.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace tarvel::sim {

struct SoakConfig {
    QString difficulty;
    double speed = 1;
};

struct SoakOptions {
    std::uint64_t games = 0;
    std::uint64_t seed = 1;
    int threads = 1;
    int partyGames = 100;
    bool chaos = true;
    // Prints every room message and chaos action with its virtual time (for one replayed party).
    bool trace = false;
    // Empty: both difficulties at the four whole speeds.
    std::vector<SoakConfig> configs;
};

struct SoakFailure {
    SoakConfig config;
    std::uint64_t seed = 0;
    std::uint64_t games = 0;
    QString reason;
    // A command line that plays just this party again.
    QString replay;
};

struct SoakReport {
    std::uint64_t games = 0;
    std::uint64_t deals = 0;
    std::uint64_t tricks = 0;
    double wallSeconds = 0;
    SoakCounts checks;
    ChaosCounts chaos;
    std::vector<SoakFailure> failures;

    bool ok() const { return failures.empty(); }
    // One line per figure, for the console.
    QString text() const;
};

std::vector<SoakConfig> allConfigs();
// The games are shared out evenly over the configurations.
SoakReport runSoak(const SoakOptions& options);

struct SoakParse {
    std::optional<SoakOptions> options;
    QString error;
    bool help = false;
};
SoakParse parseSoakOptions(const QStringList& arguments);
QString soakUsage();

} // namespace tarvel::sim
