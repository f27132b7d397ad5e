/*
 * Cuts the requested games into parties and plays them through the given party function, on the
 * calling thread or on several std::threads. Each worker derives its plans from the options and
 * the party index alone, sends lines to its own transcript and counts into a private summary,
 * which it adds to the shared totals under the mutex when it ends. Party hashes go into slots
 * fixed by index, so after the join they can be combined in party order.
 */
#include "SimRunner.h"

#include <QFile>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace tarvel::sim {

namespace {

// What the threads share: the plan, a stop flag, and one hash per party, so that a run of
// any length keeps no more than eight bytes per party.
struct SharedRun {
    const SimOptions& options;
    const PartyFunction& playParty;
    std::uint64_t parties;
    // Sized before a thread starts. Each slot belongs to one thread, so writing it needs no lock.
    std::vector<std::uint64_t> hashes;
    // Read before each party: a party under way is finished, then its thread stops.
    std::atomic<bool> failed{false};
    std::mutex mutex;
    SimSummary totals;
};

std::unique_ptr<QFile> openTranscript(const SimOptions& options, int thread)
{
    if (options.transcript.isEmpty())
        return nullptr;
    auto file = std::make_unique<QFile>(transcriptPath(options, thread));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        return nullptr;
    return file;
}

PartyResult failedToOpen(const SimOptions& options, int thread)
{
    PartyResult result;
    result.failure = QStringLiteral("cannot write the transcript ") + transcriptPath(options, thread);
    return result;
}

void playThread(SharedRun& run, int thread)
{
    std::unique_ptr<QFile> file = openTranscript(run.options, thread);
    SimSummary mine;
    // Null with a path set means the file did not open. Setting failed keeps the loop below from
    // playing, but the failure still reaches the totals.
    if (!run.options.transcript.isEmpty() && !file) {
        mine.add(failedToOpen(run.options, thread));
        run.failed = true;
    }
    TranscriptWriter::LineSink sink;
    if (file)
        sink = [f = file.get()](const QByteArray& line) { f->write(line); };
    const auto step = static_cast<std::uint64_t>(run.options.threads);
    // With 3 threads and 8 parties, thread 1 plays parties 1, 4 and 7.
    for (std::uint64_t p = static_cast<std::uint64_t>(thread); p < run.parties && !run.failed; p += step) {
        const PartyResult result = run.playParty(planParty(run.options, p), run.options, sink);
        run.hashes[p] = result.hash;
        if (!result.failure.isEmpty())
            run.failed = true;
        mine.add(result);
    }
    const std::lock_guard<std::mutex> lock(run.mutex);
    run.totals.add(mine);
}

} // namespace

// Rounds up: 250 games at 100 a party give (250 + 99) / 100 = 3 parties, and 0 games give none.
// partyGames must be above zero.
std::uint64_t partyCount(const SimOptions& options)
{
    const auto perParty = static_cast<std::uint64_t>(options.partyGames);
    return (options.games + perParty - 1) / perParty;
}

PartyPlan planParty(const SimOptions& options, std::uint64_t index)
{
    const auto perParty = static_cast<std::uint64_t>(options.partyGames);
    const std::uint64_t before = index * perParty;
    // With 250 games at 100 a party, index 2 has 200 before it and gets 50. The comparison keeps
    // the unsigned difference from wrapping for an index past the end.
    const std::uint64_t games = options.games > before ? std::min(options.games - before, perParty) : 0;
    return {index, options.seed + index, games};
}

QString transcriptPath(const SimOptions& options, int thread)
{
    if (options.threads <= 1)
        return options.transcript;
    return options.transcript + QLatin1Char('.') + QString::number(thread);
}

// plan.games is at most partyGames, so the command makes a single party, whose seed is plan.seed +
// 0.
QString reproduceCommand(const PartyPlan& plan, const SimOptions& options)
{
    const QString command =
        QStringLiteral("tarvel-sim --games %1 --seed %2 --difficulty %3 --speed %4 --party-games %5")
            .arg(plan.games)
            .arg(plan.seed)
            .arg(options.difficulty)
            .arg(options.speed)
            .arg(options.partyGames);
    return options.resumeEvery > 0 ? command + QStringLiteral(" --resume-every %1").arg(options.resumeEvery)
                                   : command;
}

SimSummary runSimulation(const SimOptions& options, const PartyFunction& playParty)
{
    const std::uint64_t parties = partyCount(options);
    // The run holds references to both arguments, which is sound because the threads are joined
    // before this returns. With several threads playParty is called concurrently.
    SharedRun run{options, playParty, parties, std::vector<std::uint64_t>(parties)};
    const auto started = std::chrono::steady_clock::now();
    if (options.threads <= 1) {
        playThread(run, 0);
    } else {
        std::vector<std::thread> threads;
        for (int k = 0; k < options.threads; ++k)
            threads.emplace_back([&run, k] { playThread(run, k); });
        for (std::thread& t : threads)
            t.join();
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    SimSummary summary = std::move(run.totals);
    summary.wallSeconds = wall.count();
    summary.hash = combineHashes(run.hashes);
    return summary;
}

} // namespace tarvel::sim
