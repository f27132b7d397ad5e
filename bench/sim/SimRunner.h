// Splits a simulation into parties, spreads them over threads and adds their results up.
// Party p has seed S + p and thread k plays parties k, k + K, ... in order, so the same
// command gives the same transcripts byte for byte, and the summary's hash is the same for
// any number of threads.
#pragma once

#include "SimOptions.h"
#include "SimSummary.h"
#include "transcript/TranscriptWriter.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace tarvel::sim {

struct PartyPlan {
    std::uint64_t index = 0;
    std::uint64_t seed = 0;
    std::uint64_t games = 0;
};

// Plays one party, writing its transcript lines into the sink (which may be empty).
using PartyFunction =
    std::function<PartyResult(const PartyPlan&, const SimOptions&, const TranscriptWriter::LineSink&)>;

// Full parties of partyGames, the last one with what is left.
std::uint64_t partyCount(const SimOptions& options);
PartyPlan planParty(const SimOptions& options, std::uint64_t index);
// FILE with one thread, FILE.k for thread k otherwise.
QString transcriptPath(const SimOptions& options, int thread);
// A command line that replays exactly this party as party 0 of its own run.
QString reproduceCommand(const PartyPlan& plan, const SimOptions& options);

// Stops handing out parties after the first failure; the summary lists the failures.
SimSummary runSimulation(const SimOptions& options, const PartyFunction& playParty);

} // namespace tarvel::sim
