// tarvel-resume-bench: what keeping a party costs. Plays one party of G games with the human's
// bot and its inputs kept, then times, each as the median of many runs: writing the whole save
// out of the journal (what the window thread does after every event), writing it to disk (what
// the app's worker does), and resuming the party from it in a fresh table.
#include "PartyDriver.h"
#include "party/PartyResume.h"
#include "platform/DataFolder.h"

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double medianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const std::uint64_t games = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100;
    tarvel::sim::SimOptions options;
    options.speed = 4;
    // Kept, never resumed while playing.
    options.resumeEvery = 1 << 30;
    tarvel::sim::PartyDriver driver({0, 1, games}, options, {});
    const tarvel::sim::PartyResult played = driver.run();
    if (!played.failure.isEmpty()) {
        std::fprintf(stderr, "the party failed: %s\n", qPrintable(played.failure));
        return 1;
    }
    const QByteArray save = driver.journal()->save();
    QTemporaryDir dir;
    platform::DiskDataFolder folder(dir.path());
    const double saveMs = medianMs(201, [&] { (void)driver.journal()->save(); });
    const double diskMs = medianMs(51, [&] { folder.write(QStringLiteral("partij"), save); });
    bool resumed = true;
    const double resumeMs = medianMs(11, [&] {
        resumed = resumed && static_cast<bool>(tarvel::resumeParty(save, tarvel::TableOptions{}));
    });
    std::printf("{\"games\":%llu,\"inputs\":%zu,\"saveBytes\":%lld,\"saveMs\":%.4f,\"diskWriteMs\":%.3f,"
                "\"resumeMs\":%.2f,\"resumed\":%s}\n",
                static_cast<unsigned long long>(played.games), driver.journal()->inputs().size(),
                static_cast<long long>(save.size()), saveMs, diskMs, resumeMs, resumed ? "true" : "false");
    return resumed ? 0 : 1;
}
