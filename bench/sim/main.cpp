// tarvel-sim: plays whole parties headless on the virtual clock and ends with one JSON line.
#include "PartyDriver.h"
#include "SimOptions.h"
#include "SimRunner.h"

#include <QStringList>

#include <cstdio>

namespace {

constexpr int EXIT_BAD_USAGE = 2;

void reportFailures(const tarvel::sim::SimSummary& summary, const tarvel::sim::SimOptions& options)
{
    for (const tarvel::sim::PartyResult& party : summary.failures) {
        // The plan's last value is one more than party.games, so 3 becomes 4; the floor of 1
        // matters only when the unsigned sum wraps to 0.
        const tarvel::sim::PartyPlan plan{party.index, party.seed,
                                          std::max(party.games + 1, std::uint64_t{1})};
        std::fprintf(stderr, "tarvel-sim: party %llu (seed %llu) failed: %s\n  replay: %s\n",
                     static_cast<unsigned long long>(party.index),
                     static_cast<unsigned long long>(party.seed), qPrintable(party.failure),
                     qPrintable(tarvel::sim::reproduceCommand(plan, options)));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const tarvel::sim::ParseResult parsed = tarvel::sim::parseSimOptions(arguments);
    // Help is tested before the options, so a request for it ends with 0 and the usage on stdout,
    // even when no options came back. Without options, the error and usage go to stderr instead.
    if (parsed.help) {
        std::fputs(qPrintable(tarvel::sim::simUsage()), stdout);
        return 0;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "tarvel-sim: %s\n%s", qPrintable(parsed.error),
                     qPrintable(tarvel::sim::simUsage()));
        return EXIT_BAD_USAGE;
    }
    const tarvel::sim::SimSummary summary =
        tarvel::sim::runSimulation(*parsed.options, tarvel::sim::playParty);
    // Failures go to stderr, which leaves stdout to the JSON line.
    reportFailures(summary, *parsed.options);
    std::fprintf(stdout, "%s\n", tarvel::sim::summaryJson(summary).constData());
    // A failed run gives 1, so a calling script can tell it from bad usage, which gives 2.
    return summary.ok() ? 0 : 1;
}
