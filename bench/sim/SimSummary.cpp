#include "SimSummary.h"

#include <algorithm>

namespace tarvel::sim {

namespace {
constexpr std::uint64_t FNV_OFFSET = 0xcbf29ce484222325ULL;
constexpr std::uint64_t FNV_PRIME = 0x100000001b3ULL;
constexpr int HASH_BYTES = 8;
constexpr int BITS_PER_BYTE = 8;
constexpr int WALL_SECONDS_DIGITS = 3;
constexpr int RATE_DIGITS = 1;
}  // namespace

std::uint64_t combineHashes(const std::vector<std::uint64_t>& partyHashes)
{
    if (partyHashes.size() == 1)
        return partyHashes.front();
    std::uint64_t hash = FNV_OFFSET;
    for (const std::uint64_t party : partyHashes) {
        for (int b = 0; b < HASH_BYTES; ++b) {
            hash ^= (party >> (b * BITS_PER_BYTE)) & 0xFF;
            hash *= FNV_PRIME;
        }
    }
    return hash;
}

SimSummary summarize(std::vector<PartyResult> parties, double wallSeconds)
{
    std::sort(parties.begin(), parties.end(),
              [](const PartyResult& a, const PartyResult& b) { return a.index < b.index; });
    SimSummary summary;
    summary.wallSeconds = wallSeconds;
    std::vector<std::uint64_t> hashes;
    hashes.reserve(parties.size());
    for (const PartyResult& party : parties) {
        summary.games += party.games;
        summary.deals += party.deals;
        summary.tricks += party.tricks;
        hashes.push_back(party.hash);
        if (!party.failure.isEmpty())
            summary.failures.push_back(party);
    }
    summary.hash = combineHashes(hashes);
    return summary;
}

QString hashHex(std::uint64_t hash)
{
    return QStringLiteral("%1").arg(hash, 16, 16, QLatin1Char('0'));
}

QByteArray summaryJson(const SimSummary& summary)
{
    QByteArray line("{\"games\":");
    line.append(QByteArray::number(static_cast<qulonglong>(summary.games)));
    line.append(",\"deals\":");
    line.append(QByteArray::number(static_cast<qulonglong>(summary.deals)));
    line.append(",\"tricks\":");
    line.append(QByteArray::number(static_cast<qulonglong>(summary.tricks)));
    line.append(",\"wallSeconds\":");
    line.append(QByteArray::number(summary.wallSeconds, 'f', WALL_SECONDS_DIGITS));
    line.append(",\"gamesPerSecond\":");
    line.append(QByteArray::number(summary.gamesPerSecond(), 'f', RATE_DIGITS));
    line.append(",\"hash\":\"");
    line.append(hashHex(summary.hash).toLatin1());
    line.append("\"}");
    return line;
}

}  // namespace tarvel::sim
