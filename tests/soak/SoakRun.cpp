/*
 * Turns a command line into options, plays the requested games spread over the configurations and
 * puts the outcome into a report. runSoak hands each configuration to runSimulation, which calls
 * back soakParty for a single party. There the hooks connect the driver with a checker and a
 * restless human of that party's own. Parties share only the Totals, guarded by a mutex, and
 * runSoak copies these into the report at the end. A configuration with a failed party is the last
 * one played.
 */
#include "SoakRun.h"

#include "PartyDriver.h"
#include "SimRunner.h"
#include "base/ViewConstants.h"
#include "union/Payload.h"

#include <chrono>
#include <cstdio>
#include <mutex>

namespace tarvel::sim {

namespace {

// Keeps the restless human's draws apart from the bot's and the table's.
constexpr std::uint64_t CHAOS_SEED_SALT = 0x5eed0fc4a05ULL;
constexpr int WHOLE_SPEEDS = 4;

// Sums over the parties of all configurations, which may finish on different threads. Each party
// adds its counts under the mutex. runSoak reads them without it, which is right only as long as
// runSimulation returns after its last party is done.
struct Totals {
    std::mutex mutex;
    SoakCounts checks;
    ChaosCounts chaos;
};

// The cast is there to reach the scheduler from a const party; only its clock is read. A time of
// 1234.56 is printed as 1234.6, right-aligned in 12 columns so that the lines stay level.
void traceLine(const PartyDriver& party, const QString& text)
{
    std::printf("%12.1f %s\n", const_cast<PartyDriver&>(party).scheduler().now(), qPrintable(text));
}

// Text values get quotes, so the text "5" can be told from the number 5. Absent fields are left
// out without a gap, so the place of a value in the line need not be its field number.
QString messageText(const RoomMessage& message)
{
    QString text = message.type;
    for (int field = 1; field <= Payload::FIELD_COUNT; ++field) {
        const PayloadValue& value = message.data.var(field);
        if (!value.isAbsent())
            text += (value.isText() ? QStringLiteral(" \"%1\"") : QStringLiteral(" %1")).arg(value.text());
    }
    return text;
}

PartyResult soakParty(const PartyPlan& plan, const SimOptions& options, const SoakOptions& soak,
                      Totals& totals)
{
    const bool chaos = soak.chaos;
    SoakChecker checker;
    // The draws follow from the party's seed alone, so the same plan makes the restless human
    // start from the same random state again.
    SoakChaos restless(plan.seed ^ CHAOS_SEED_SALT);
    PartyHooks hooks;
    hooks.onMessage = [&](PartyDriver& party, const RoomMessage& message) {
        if (soak.trace) {
            traceLine(party, messageText(message));
            // The party is first at hand inside a hook, so the trace is set here, again at each
            // message, and before start and onMessage can act.
            restless.setTrace(
                [&party](const QString& what) { traceLine(party, QStringLiteral("chaos: ") + what); });
        }
        // The checker goes first, so that its state includes this message before the restless
        // human answers it, perhaps with a redeal.
        checker.onMessage(party, message);
        if (chaos) {
            // Called at every message, so start has to cope with being called again after the
            // first time.
            restless.start(party);
            restless.onMessage(party, message);
        }
    };
    hooks.afterStep = [&](PartyDriver& party) { checker.afterStep(party); };
    hooks.onScore = [&](PartyDriver& party, const ScoreRow& row) {
        if (soak.trace)
            traceLine(party, QStringLiteral("score row %1 %2 %3 %4")
                                 .arg(row.totals[0])
                                 .arg(row.totals[1])
                                 .arg(row.totals[2])
                                 .arg(row.totals[3]));
        if (chaos)
            restless.gameEnded(party);
    };
    PartyResult result;
    {
        // The hooks refer to the checker and the restless human above, which therefore must
        // outlive the driver. The inner block destroys the driver before the counts are read.
        PartyDriver driver(plan, options, {}, hooks);
        result = driver.run();
    }
    // Locked only for the two additions, after the party has been played, so parties do not wait
    // for each other while playing.
    const std::lock_guard<std::mutex> lock(totals.mutex);
    totals.checks += checker.counts();
    totals.chaos += restless.counts();
    return result;
}

// Writes the form that parseConfig reads, such as NORMAL:2 or EASY:2.5, because the replay command
// passes it to --only.
QString configText(const SoakConfig& config)
{
    return config.difficulty + QLatin1Char(':') + QString::number(config.speed);
}

// Needs exactly one colon. Letter case is ignored and fractions are allowed: "easy:2.5" gives EASY
// at 2.5, while "HARD:1" and "EASY:5" give nothing.
std::optional<SoakConfig> parseConfig(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return std::nullopt;
    bool ok = false;
    const double speed = parts[1].toDouble(&ok);
    const QString difficulty = parts[0].toUpper();
    if (!ok || speed < ViewConstants::MIN_SPEED || speed > ViewConstants::MAX_SPEED ||
        (difficulty != ViewConstants::difficulty_EASY && difficulty != ViewConstants::difficulty_NORMAL))
        return std::nullopt;
    return SoakConfig{difficulty, speed};
}

// Asks for the finished games plus the one that failed, and uses that number for the party length
// too, so that the run is one party: a failure after 7 games gives --games 8 --party-games 8.
// Chaos has to be switched as it was, since its actions change the course of the party.
QString replayCommand(const SoakConfig& config, const PartyResult& party, const SoakOptions& options)
{
    return QStringLiteral("tarvel-soak --only %1 --seed %2 --games %3 --party-games %3%4")
        .arg(configText(config))
        .arg(party.seed)
        .arg(party.games + 1)
        .arg(options.chaos ? QString() : QStringLiteral(" --no-chaos"));
}

} // namespace

// EASY 1 to 4, then NORMAL 1 to 4. The order decides which configurations get the games left over
// in runSoak.
std::vector<SoakConfig> allConfigs()
{
    std::vector<SoakConfig> configs;
    for (const QString& difficulty : {ViewConstants::difficulty_EASY, ViewConstants::difficulty_NORMAL})
        for (int speed = 1; speed <= WHOLE_SPEEDS; ++speed)
            configs.push_back({difficulty, static_cast<double>(speed)});
    return configs;
}

SoakReport runSoak(const SoakOptions& options)
{
    const std::vector<SoakConfig> configs = options.configs.empty() ? allConfigs() : options.configs;
    Totals totals;
    SoakReport report;
    const auto began = std::chrono::steady_clock::now();
    // The number of configurations, never zero because an empty list is replaced by all eight.
    // With 50 games over 8, each gets 6 and the first two get one more: 2 * 7 + 6 * 6 = 50.
    const auto share = static_cast<std::uint64_t>(configs.size());
    // Stops after the first configuration with a failure, so a failed report can count fewer games
    // than were asked for.
    for (std::size_t c = 0; c < configs.size() && report.ok(); ++c) {
        SimOptions sim;
        // The first configurations take what does not divide evenly.
        sim.games = options.games / share + (c < options.games % share ? 1 : 0);
        // Happens with fewer games than configurations: of 3 games, the first three configurations
        // take one each and the others are passed over.
        if (sim.games == 0)
            continue;
        // Each configuration starts from the same seed, so a party seed says too little by itself;
        // the failures below carry their configuration along.
        sim.seed = options.seed;
        sim.difficulty = configs[c].difficulty;
        sim.speed = configs[c].speed;
        sim.threads = options.threads;
        sim.partyGames = options.partyGames;
        const SimSummary summary = runSimulation(
            sim, [&](const PartyPlan& plan, const SimOptions& o, const TranscriptWriter::LineSink&) {
                return soakParty(plan, o, options, totals);
            });
        report.games += summary.games;
        report.deals += summary.deals;
        report.tricks += summary.tricks;
        for (const PartyResult& failed : summary.failures)
            report.failures.push_back({configs[c], failed.seed, failed.games, failed.failure,
                                       replayCommand(configs[c], failed, options)});
    }
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    report.checks = totals.checks;
    report.chaos = totals.chaos;
    return report;
}

QString SoakReport::text() const
{
    QString out;
    out += QStringLiteral("games %1, deals %2, tricks %3 in %4 s (%5 games/s)\n")
               .arg(games)
               .arg(deals)
               .arg(tricks)
               .arg(wallSeconds, 0, 'f', 1)
               .arg(wallSeconds > 0 ? static_cast<double>(games) / wallSeconds : 0, 0, 'f', 0);
    out += QStringLiteral("checked: %1 card counts, %2 dealers, %3 all-passes, %4 redeals, %5 deal requests "
                          "during a deal\n")
               .arg(checks.cardChecks)
               .arg(checks.dealerChecks)
               .arg(checks.allPasses)
               .arg(checks.redeals)
               .arg(checks.requestsDuringDeal);
    out +=
        QStringLiteral("chaos: %1 redeals (%2 cancelled), %3 last-trick views, %4 speed and %5 confirmation "
                       "changes, %6 resizes, %7 inside waiting windows\n")
            .arg(chaos.redeals)
            .arg(chaos.redealsCancelled)
            .arg(chaos.lastTrickViews)
            .arg(chaos.speedChanges)
            .arg(chaos.confirmationChanges)
            .arg(chaos.resizes)
            .arg(chaos.inWindows);
    // Reason and replay go into one arg call, so a percent sign with a digit in the reason is not
    // taken for the place of the replay command.
    for (const SoakFailure& f : failures)
        out += QStringLiteral("FAILED %1 party seed %2 after %3 games: %4\n  replay: %5\n")
                   .arg(configText(f.config))
                   .arg(f.seed)
                   .arg(f.games)
                   .arg(f.reason, f.replay);
    return out;
}

SoakParse parseSoakOptions(const QStringList& arguments)
{
    SoakParse parse;
    SoakOptions options;
    // Takes the argument after the option and moves i onto it. It returns false if there is none
    // or it is not a whole number. The option's branch is then not taken, and the chain ends in
    // the error below.
    const auto number = [&](int& i, std::uint64_t& into) {
        bool ok = false;
        if (i + 1 < arguments.size())
            into = arguments[++i].toULongLong(&ok);
        return ok;
    };
    for (int i = 0; i < arguments.size(); ++i) {
        // Stays on the option even after number has moved i, so for "--games x" the error names
        // --games and not x.
        const QString& a = arguments[i];
        std::uint64_t value = 0;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            parse.help = true;
            return parse;
        }
        if (a == QLatin1String("--no-chaos")) {
            options.chaos = false;
        } else if (a == QLatin1String("--trace")) {
            options.trace = true;
        } else if (a == QLatin1String("--games") && number(i, value)) {
            options.games = value;
        } else if (a == QLatin1String("--seed") && number(i, value)) {
            options.seed = value;
        } else if (a == QLatin1String("--threads") && number(i, value) && value >= 1) {
            options.threads = static_cast<int>(value);
        } else if (a == QLatin1String("--party-games") && number(i, value) && value >= 1) {
            options.partyGames = static_cast<int>(value);
        } else if (a == QLatin1String("--only") && i + 1 < arguments.size()) {
            const auto config = parseConfig(arguments[++i]);
            if (!config) {
                parse.error = QStringLiteral("--only takes EASY:<speed> or NORMAL:<speed>, speed 1 to 4");
                return parse;
            }
            options.configs.push_back(*config);
        } else {
            parse.error = QStringLiteral("cannot read the argument '%1'").arg(a);
            return parse;
        }
    }
    // Zero is also the default, so leaving out --games ends here just like --games 0.
    if (options.games == 0) {
        parse.error = QStringLiteral("--games must be at least 1");
        return parse;
    }
    // Set only on this path: a caller that finds no options has either an error or a request for
    // help.
    parse.options = options;
    return parse;
}

// The options and the speed range are written out by hand, so a change in parseSoakOptions or
// allConfigs has to be repeated here.
QString soakUsage()
{
    return QStringLiteral(
        "usage: tarvel-soak --games N [--seed S] [--threads K] [--party-games P] [--only "
        "DIFFICULTY:SPEED]... "
        "[--no-chaos] [--trace]\n"
        "  Plays N games spread over both difficulties at speeds 1 to 4 (or the configurations given with\n"
        "  --only), checks the table after every step and, unless --no-chaos, orders redeals, opens the\n"
        "  last trick, changes the speed and the confirmation and resizes the window at random moments.\n"
        "  Exits 1 at the first failed party and prints a command that replays it; --trace prints every\n"
        "  message and chaos action with its virtual time.\n");
}

} // namespace tarvel::sim
