// The command line of tarvel-sim: how many games, from which seed, at which difficulty and
// speed, on how many threads, and where the transcript goes.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace tarvel::sim {

struct SimOptions {
    static constexpr int DEFAULT_PARTY_GAMES = 100;
    static constexpr double MIN_SPEED = 1;
    static constexpr double MAX_SPEED = 4;

    std::uint64_t games = 0;
    std::uint64_t seed = 0;
    QString difficulty = QStringLiteral("NORMAL");
    double speed = 1;
    int threads = 1;
    // Games per table: a table keeps every log line and score row of its run, so a long
    // simulation plays many bounded parties instead of one endless one.
    int partyGames = DEFAULT_PARTY_GAMES;
    // Empty: no transcript is written (its hash is still computed).
    QString transcript;
    // After every this many room messages the party is saved, its table thrown away and the
    // party resumed from the save in a new one; 0 never.
    int resumeEvery = 0;
};

struct ParseResult {
    std::optional<SimOptions> options;
    // Why the command line was refused; empty when it was accepted.
    QString error;
    // --help was asked for.
    bool help = false;
};

// Arguments without the program name.
ParseResult parseSimOptions(const QStringList& arguments);
QString simUsage();

} // namespace tarvel::sim
