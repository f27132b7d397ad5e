#include "SimRunner.h"

#include <QFile>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace tarvel::sim {

namespace {

struct SharedRun {
    const SimOptions& options;
    const PartyFunction& playParty;
    const std::vector<PartyPlan>& plans;
    std::atomic<bool> failed{false};
    std::mutex mutex;
    std::vector<PartyResult> results;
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
    std::vector<PartyResult> mine;
    if (!run.options.transcript.isEmpty() && !file) {
        mine.push_back(failedToOpen(run.options, thread));
        run.failed = true;
    }
    TranscriptWriter::LineSink sink;
    if (file)
        sink = [f = file.get()](const QByteArray& line) { f->write(line); };
    const auto step = static_cast<std::size_t>(run.options.threads);
    for (std::size_t p = static_cast<std::size_t>(thread); p < run.plans.size() && !run.failed; p += step) {
        PartyResult result = run.playParty(run.plans[p], run.options, sink);
        if (!result.failure.isEmpty())
            run.failed = true;
        mine.push_back(std::move(result));
    }
    const std::lock_guard<std::mutex> lock(run.mutex);
    for (PartyResult& r : mine)
        run.results.push_back(std::move(r));
}

}  // namespace

std::vector<PartyPlan> planParties(const SimOptions& options)
{
    std::vector<PartyPlan> plans;
    const auto perParty = static_cast<std::uint64_t>(options.partyGames);
    std::uint64_t left = options.games;
    for (std::uint64_t index = 0; left > 0; ++index) {
        const std::uint64_t games = std::min(left, perParty);
        plans.push_back({index, options.seed + index, games});
        left -= games;
    }
    return plans;
}

QString transcriptPath(const SimOptions& options, int thread)
{
    if (options.threads <= 1)
        return options.transcript;
    return options.transcript + QLatin1Char('.') + QString::number(thread);
}

QString reproduceCommand(const PartyPlan& plan, const SimOptions& options)
{
    return QStringLiteral("tarvel-sim --games %1 --seed %2 --difficulty %3 --speed %4 --party-games %5")
        .arg(plan.games)
        .arg(plan.seed)
        .arg(options.difficulty)
        .arg(options.speed)
        .arg(options.partyGames);
}

SimSummary runSimulation(const SimOptions& options, const PartyFunction& playParty)
{
    const std::vector<PartyPlan> plans = planParties(options);
    SharedRun run{options, playParty, plans};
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
    return summarize(std::move(run.results), wall.count());
}

}  // namespace tarvel::sim
