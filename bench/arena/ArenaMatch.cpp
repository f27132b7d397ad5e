/*
 * Plays each deal of a match twice through playDeal and turns the outcomes into figures per level,
 * per contract and for the whole match. runMatch drives it: playAll fills one slot per deal from
 * worker threads, and only after they are joined does the calling thread pass the plays to
 * countIn, deal by deal. Because of that split the shared MatchResult needs no lock, and the
 * points are added up in the same order for any thread count. report only formats a finished
 * MatchResult.
 */
#include "ArenaMatch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace tarvel::arena {

namespace {

// Factor of a two-sided 95 % interval under the normal distribution; runMatch multiplies it by the
// standard error of the mean.
constexpr double Z95 = 1.96;

// Both plays of one deal.
struct DuplicateDeal {
    std::array<DealOutcome, 2> plays;
};

// Level A sits in seats 0 and 2 the first time, in 1 and 3 the second.
std::array<QString, SEATS> seating(const MatchOptions& o, int play)
{
    const QString& even = play == 0 ? o.a : o.b;
    const QString& odd = play == 0 ? o.b : o.a;
    return {even, odd, even, odd};
}

int levelAt(int seat, int play)
{
    // Must mirror seating(): seat 2 gives level 0 in play 0 and level 1 in play 1.
    return (seat % 2 == 0) == (play == 0) ? 0 : 1;
}

DuplicateDeal playBoth(const MatchOptions& o, std::uint64_t d)
{
    // Play number -1 is kept for the cards, so both plays get the same deal while each table draws
    // from a seed of its own. The dealer moves on with d: deal 5 is dealt by seat 1.
    const ArenaDeal deal = randomDeal(dealSeed(o.seed, d, -1), static_cast<int>(d % SEATS));
    DuplicateDeal result;
    for (int play = 0; play < 2; ++play)
        result.plays[static_cast<std::size_t>(play)] =
            playDeal(deal, seating(o, play), dealSeed(o.seed, d, play));
    return result;
}

std::vector<DuplicateDeal> playAll(const MatchOptions& o)
{
    // Sized before the threads start, so the vector does not reallocate while workers write to
    // their separate elements.
    std::vector<DuplicateDeal> deals(o.deals);
    const int threads = std::max(1, o.threads);
    std::vector<std::thread> workers;
    // Worker k takes every threads-th deal from k on: with 3 threads and 8 deals, worker 1 plays
    // 1, 4 and 7. k is captured by value because the loop goes on changing it.
    for (int k = 0; k < threads; ++k)
        workers.emplace_back([&, k] {
            for (std::uint64_t d = static_cast<std::uint64_t>(k); d < o.deals;
                 d += static_cast<std::uint64_t>(threads))
                deals[d] = playBoth(o, d);
        });
    for (auto& w : workers)
        w.join();
    return deals;
}

// Counts one play into the figures of both levels; gives A - B over its four seats.
double countIn(MatchResult& r, const DealOutcome& game, int play)
{
    double diff = 0;
    if (game.mode.isEmpty())
        ++r.passedOut;
    else
        ++r.games;
    r.faults += static_cast<std::uint64_t>(game.faults);
    std::array<bool, 2> declared{};
    for (int seat = 0; seat < SEATS; ++seat) {
        const int level = levelAt(seat, play);
        LevelFigures& f = r.levels[static_cast<std::size_t>(level)];
        const int points = game.points[static_cast<std::size_t>(seat)];
        f.points += points;
        // Passed-out plays count here too, so meanPoints averages over them with their 0 points.
        ++f.seatGames;
        diff += level == 0 ? points : -points;
        const auto& times = game.decisionMs[static_cast<std::size_t>(seat)];
        f.decisionMs.insert(f.decisionMs.end(), times.begin(), times.end());
        if ((game.declaringSeats >> seat) & 1)
            declared[static_cast<std::size_t>(level)] = true;
    }
    // By contract and by who played it: level A's seats, B's, or one of each.
    QString key = game.mode.isEmpty() ? QStringLiteral("(passed out)") : game.mode;
    if (!game.mode.isEmpty())
        key += declared[0] && declared[1] ? QStringLiteral(" by both")
               : declared[0]              ? QStringLiteral(" by ") + r.options.a
                                          : QStringLiteral(" by ") + r.options.b;
    ModeFigures& m = r.byMode[key];
    ++m.plays;
    m.diff += diff;
    // Once per play, not per seat: two declaring seats of one level add 1, a mixed pair adds 1 to
    // both levels.
    for (int level = 0; level < 2; ++level)
        if (declared[static_cast<std::size_t>(level)]) {
            ++r.levels[static_cast<std::size_t>(level)].declared;
            r.levels[static_cast<std::size_t>(level)].made += game.declaringWon ? 1 : 0;
        }
    return diff;
}

QString signedFixed(double v, int decimals = 2)
{
    return (v >= 0 ? QStringLiteral("+") : QString()) + QString::number(v, 'f', decimals);
}

} // namespace

double LevelFigures::decisionQuantile(double q) const
{
    if (decisionMs.empty())
        return 0;
    std::vector<double> sorted = decisionMs;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank, made zero-based: for 5 times, q = 0.5 gives ceil(2.5) - 1 = 2, the middle one.
    const auto at = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size()))) - 1;
    return sorted[std::min(at, sorted.size() - 1)];
}

// play is -1 for the cards and 0 or 1 for the tables; the + 2 turns that into a factor of 1 to 3.
// The arithmetic is unsigned, so overflow wraps in a defined way.
std::uint64_t dealSeed(std::uint64_t seed, std::uint64_t deal, int play)
{
    // splitmix64 over the three numbers: nearby deals get unrelated seeds.
    std::uint64_t z = seed * 0x9E3779B97F4A7C15ULL + deal * 0xBF58476D1CE4E5B9ULL +
                      static_cast<std::uint64_t>(play + 2) * 0x94D049BB133111EBULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

MatchResult runMatch(const MatchOptions& options)
{
    const auto start = std::chrono::steady_clock::now();
    MatchResult r;
    r.options = options;
    r.levels[0].level = options.a;
    r.levels[1].level = options.b;
    const std::vector<DuplicateDeal> deals = playAll(options);
    double sum = 0;
    double squares = 0;
    // The two plays of a deal share their cards and are not independent, so they are folded into
    // one value and n counts deals. Differences of 12 and -4 give x = 2.
    for (const DuplicateDeal& d : deals) {
        // Per game per seat: each level has four seat-games over the two plays.
        const double x = (countIn(r, d.plays[0], 0) + countIn(r, d.plays[1], 1)) / SEATS;
        sum += x;
        squares += x * x;
    }
    const double n = static_cast<double>(deals.size());
    if (n > 0) {
        r.diff = sum / n;
        // Sample variance from the running sums. For x = 2 and -1 the mean is 0.5, the variance (5
        // - 0.5) / 1 = 4.5 and the half width 1.96 * 1.5 = 2.94. Rounding can push the subtraction
        // just below zero, which sqrt would turn into NaN, hence the max. A single deal gets an
        // interval of no width.
        const double variance = n > 1 ? std::max(0.0, (squares - n * r.diff * r.diff) / (n - 1)) : 0;
        const double half = Z95 * std::sqrt(variance / n);
        r.ciLow = r.diff - half;
        r.ciHigh = r.diff + half;
    }
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return r;
}

QByteArray report(const MatchResult& r)
{
    QString text =
        QStringLiteral("tarvel-arena: %1 duplicate deals (seed %2, %3 threads, %4 s): %5 games, %6 "
                       "plays passed out\n")
            .arg(r.options.deals)
            .arg(r.options.seed)
            .arg(r.options.threads)
            .arg(r.wallSeconds, 0, 'f', 1)
            .arg(r.games)
            .arg(r.passedOut);
    for (const LevelFigures& f : r.levels)
        text +=
            QStringLiteral("%1: %2 points per game per seat; declared %3, made %4 %; decisions p50 %5 ms, "
                           "p99 %6 ms (%7)\n")
                .arg(f.level, -6)
                .arg(signedFixed(f.meanPoints(), 3))
                .arg(f.declared)
                .arg(100 * f.madeRate(), 0, 'f', 1)
                .arg(f.decisionQuantile(0.5), 0, 'f', 2)
                .arg(f.decisionQuantile(0.99), 0, 'f', 2)
                .arg(f.decisionMs.size());
    // The division below relies on countIn, which raises plays as soon as it creates an entry, so
    // it is at least 1.
    for (auto it = r.byMode.begin(); it != r.byMode.end(); ++it)
        text += QStringLiteral("  %1: %2 plays, %3 - %4 %5 points per play\n")
                    .arg(it.key(), -38)
                    .arg(it->plays)
                    .arg(r.options.a, r.options.b, signedFixed(it->diff / static_cast<double>(it->plays), 2));
    text += QStringLiteral("%1 - %2: %3 points per game per seat, 95 % interval %4 .. %5; faults %6\n")
                .arg(r.options.a, r.options.b, signedFixed(r.diff, 3), signedFixed(r.ciLow, 3),
                     signedFixed(r.ciHigh, 3))
                .arg(r.faults);
    // The keys in the order the report promises.
    const auto number = [](double v, int decimals) { return QString::number(v, 'f', decimals); };
    // Uses number() and not signedFixed(), as JSON allows no leading plus. The two times are those
    // of level A alone.
    text +=
        QStringLiteral("{\"deals\":%1,\"a\":\"%2\",\"b\":\"%3\",\"diff\":%4,\"ciLow\":%5,\"ciHigh\":%6,"
                       "\"p50Ms\":%7,\"p99Ms\":%8}\n")
            .arg(r.options.deals)
            .arg(r.options.a, r.options.b, number(r.diff, 3), number(r.ciLow, 3), number(r.ciHigh, 3),
                 number(r.levels[0].decisionQuantile(0.5), 2), number(r.levels[0].decisionQuantile(0.99), 2));
    return text.toUtf8();
}
} // namespace tarvel::arena
