/*
 * Adds party results into a summary, folds the parties' hashes into one and prints the summary as
 * JSON. Counts may be added in any order, but the combined hash depends on order, so its input
 * must be sorted by party index.
 */
#include "SimSummary.h"

namespace tarvel::sim {

namespace {
constexpr std::uint64_t FNV_OFFSET = 0xcbf29ce484222325ULL;
constexpr std::uint64_t FNV_PRIME = 0x100000001b3ULL;
constexpr int HASH_BYTES = 8;
constexpr int BITS_PER_BYTE = 8;
constexpr int WALL_SECONDS_DIGITS = 3;
constexpr int RATE_DIGITS = 1;
} // namespace

std::uint64_t combineHashes(const std::vector<std::uint64_t>& partyHashes)
{
    if (partyHashes.size() == 1)
        return partyHashes.front();
    std::uint64_t hash = FNV_OFFSET;
    for (const std::uint64_t party : partyHashes) {
        // Takes the bytes lowest first by shifting, so the machine's byte order does not matter:
        // 0x0102 feeds 0x02, 0x01 and then six zeros. The multiplication wraps at 64 bits, as
        // FNV-1a requires.
        for (int b = 0; b < HASH_BYTES; ++b) {
            hash ^= (party >> (b * BITS_PER_BYTE)) & 0xFF;
            hash *= FNV_PRIME;
        }
    }
    return hash;
}

void SimSummary::add(const PartyResult& party)
{
    games += party.games;
    deals += party.deals;
    tricks += party.tricks;
    resumes += party.resumes;
    if (!party.failure.isEmpty())
        failures.push_back(party);
}

// Leaves wallSeconds and hash alone; they belong to the whole run and are set once at its end.
void SimSummary::add(const SimSummary& other)
{
    games += other.games;
    deals += other.deals;
    tricks += other.tricks;
    resumes += other.resumes;
    failures.insert(failures.end(), other.failures.begin(), other.failures.end());
}

QString hashHex(std::uint64_t hash)
{
    // Pads with zeros to a fixed width: 255 becomes 00000000000000ff.
    return QStringLiteral("%1").arg(hash, 16, 16, QLatin1Char('0'));
}

// Appending by hand keeps the keys in this order. The values are numbers and hex digits, so
// nothing needs escaping.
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
    if (summary.resumes > 0) {
        line.append(",\"resumes\":");
        line.append(QByteArray::number(static_cast<qulonglong>(summary.resumes)));
    }
    line.append(",\"hash\":\"");
    line.append(hashHex(summary.hash).toLatin1());
    line.append("\"}");
    return line;
}

} // namespace tarvel::sim
