// What a simulation counts, how the counts of its parties add up, and the one JSON line it
// ends with.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace tarvel::sim {

// One party's result.
struct PartyResult {
    std::uint64_t index = 0;
    std::uint64_t seed = 0;
    std::uint64_t games = 0;
    // Every deal, those that all passed included.
    std::uint64_t deals = 0;
    std::uint64_t tricks = 0;
    // The party's transcript hash.
    std::uint64_t hash = 0;
    // How often the table was thrown away and the party resumed from its save.
    std::uint64_t resumes = 0;
    // Empty on success; otherwise what went wrong (a stall, points not summing to zero...).
    QString failure;
};

struct SimSummary {
    std::uint64_t games = 0;
    std::uint64_t deals = 0;
    std::uint64_t tricks = 0;
    std::uint64_t resumes = 0;
    double wallSeconds = 0;
    // Over the parties' transcript hashes in party order, so it does not depend on how the
    // parties were spread over threads.
    std::uint64_t hash = 0;
    std::vector<PartyResult> failures;

    double gamesPerSecond() const { return wallSeconds > 0 ? static_cast<double>(games) / wallSeconds : 0; }
    bool ok() const { return failures.empty(); }
    // Counts the party in; only a failed party is kept.
    void add(const PartyResult& party);
    void add(const SimSummary& other);
};
// With one party this is that party's own transcript hash.
std::uint64_t combineHashes(const std::vector<std::uint64_t>& partyHashes);
QString hashHex(std::uint64_t hash);

// {"games":..,"deals":..,"tricks":..,"wallSeconds":..,"gamesPerSecond":..,"hash":"<16 hex>"}, with
// "resumes":.. before the hash when parties were resumed.
QByteArray summaryJson(const SimSummary& summary);

} // namespace tarvel::sim
