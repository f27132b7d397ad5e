// The parts of tarvel-sim that need no table: its command line, how a run is split into
// parties, how their hashes combine, the summary line and the human's choice of bid.
#include "BidChooser.h"
#include "SimOptions.h"
#include "SimRunner.h"
#include "SimSummary.h"
#include "platform/Random.h"
#include "rules/BidOffer.h"

#include <gtest/gtest.h>

#include <set>

namespace tarvel::sim {
namespace {

// Builds a command line from plain literals, without a program name: the first element is already
// an option.
QStringList args(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* a : list)
        out << QString::fromLatin1(a);
    return out;
}

TEST(SimOptions, TakesEveryOptionAndDefaultsTheRest)
{
    const auto parsed =
        parseSimOptions(args({"--games", "20", "--seed", "7", "--difficulty", "easy", "--speed", "2.5",
                              "--threads", "3", "--transcript", "/tmp/x", "--resume-every", "4"}));
    // An assert, because the lines below dereference the options. On a refusal the parser's own
    // error is printed.
    ASSERT_TRUE(parsed.options) << parsed.error.toStdString();
    EXPECT_EQ(parsed.options->games, 20u);
    EXPECT_EQ(parsed.options->seed, 7u);
    // Given as "easy" above and stored in upper case, so the spelling on the command line does not
    // matter to later code.
    EXPECT_EQ(parsed.options->difficulty, QStringLiteral("EASY"));
    EXPECT_EQ(parsed.options->speed, 2.5);
    EXPECT_EQ(parsed.options->threads, 3);
    EXPECT_EQ(parsed.options->transcript, QStringLiteral("/tmp/x"));
    // Not given above, so the default has to survive the parsing of all the others. Compared with
    // the constant, so that the default can change without touching this test.
    EXPECT_EQ(parsed.options->partyGames, SimOptions::DEFAULT_PARTY_GAMES);
    EXPECT_EQ(parsed.options->resumeEvery, 4);

    const auto minimal = parseSimOptions(args({"--seed", "1", "--games", "5"}));
    ASSERT_TRUE(minimal.options);
    EXPECT_EQ(minimal.options->difficulty, QStringLiteral("NORMAL"));
    EXPECT_EQ(minimal.options->speed, 1);
    EXPECT_EQ(minimal.options->threads, 1);
    EXPECT_TRUE(minimal.options->transcript.isEmpty());
    // 0 stands for an option not given. An explicit "--resume-every 0" is refused in the next
    // test, so the two cannot be confused.
    EXPECT_EQ(minimal.options->resumeEvery, 0);
}

TEST(SimOptions, RefusesWhatItCannotRun)
{
    // Each line has a single fault, so a refusal can have only one cause: the seed or the number
    // of games missing, a number that is none, speeds on both sides of the range, an unknown
    // difficulty, a zero where at least 1 is needed, an unknown option, and an option whose value
    // is missing.
    const std::vector<QStringList> bad = {
        args({"--games", "5"}),
        args({"--seed", "1"}),
        args({"--games", "x", "--seed", "1"}),
        args({"--games", "5", "--seed", "1", "--speed", "5"}),
        args({"--games", "5", "--seed", "1", "--speed", "0.5"}),
        args({"--games", "5", "--seed", "1", "--difficulty", "HARD"}),
        args({"--games", "5", "--seed", "1", "--threads", "0"}),
        args({"--games", "5", "--seed", "1", "--resume-every", "0"}),
        args({"--games", "5", "--seed", "1", "--bogus", "1"}),
        args({"--games", "5", "--seed"}),
    };
    for (const QStringList& line : bad) {
        const auto parsed = parseSimOptions(line);
        // The loop goes on after a failure, so the joined line tells which of the cases was
        // wrongly accepted.
        EXPECT_FALSE(parsed.options) << line.join(' ').toStdString();
        EXPECT_FALSE(parsed.error.isEmpty());
    }
    // Accepted although the games and the seed are missing: asking for help lifts the rule that
    // both are required.
    EXPECT_TRUE(parseSimOptions(args({"--help"})).help);
}

TEST(SimRunner, SplitsTheGamesIntoPartiesWithConsecutiveSeeds)
{
    // 250 games in parties of 100 make parties of 100, 100 and 50 games, with seeds 40, 41 and 42.
    // The seed is the run's seed plus the party's index.
    SimOptions options;
    options.games = 250;
    options.seed = 40;
    options.partyGames = 100;
    ASSERT_EQ(partyCount(options), 3u);
    EXPECT_EQ(planParty(options, 0).seed, 40u);
    EXPECT_EQ(planParty(options, 2).seed, 42u);
    EXPECT_EQ(planParty(options, 0).games, 100u);
    EXPECT_EQ(planParty(options, 2).games, 50u);
    EXPECT_EQ(planParty(options, 2).index, 2u);
    // An exact multiple: 200 games make two full parties, with no empty third one, and the last
    // party has 100 games where a bare remainder would give 0.
    options.games = 200;
    EXPECT_EQ(partyCount(options), 2u);
    EXPECT_EQ(planParty(options, 1).games, 100u);
}

TEST(SimRunner, NamesOneTranscriptPerThread)
{
    SimOptions options;
    options.transcript = QStringLiteral("run.jsonl");
    EXPECT_EQ(transcriptPath(options, 0), QStringLiteral("run.jsonl"));
    // With one thread the name is used as given. With more, the thread's index is appended, so
    // that threads do not write through each other in one file.
    options.threads = 2;
    EXPECT_EQ(transcriptPath(options, 1), QStringLiteral("run.jsonl.1"));
}

TEST(SimRunner, GivesTheSameSummaryOnAnyNumberOfThreads)
{
    // Takes the place of a played party. The result depends on the plan alone, so a difference
    // between the two runs below can come only from the way the runner hands out parties and adds
    // them up.
    const PartyFunction fake = [](const PartyPlan& plan, const SimOptions&,
                                  const TranscriptWriter::LineSink&) {
        PartyResult r;
        r.index = plan.index;
        r.seed = plan.seed;
        r.games = plan.games;
        // One deal more than games, so that the sum of the deals also tells how many parties were
        // added.
        r.deals = plan.games + 1;
        r.tricks = plan.games * 13;
        // The product wraps at 64 bits. As the multiplier is odd, different seeds keep different
        // hashes, and a party that is lost, doubled or swapped shows in the combined one.
        r.hash = plan.seed * 0x9e3779b97f4a7c15ULL;
        return r;
    };
    SimOptions options;
    options.games = 95;
    options.seed = 3;
    options.partyGames = 10;
    const SimSummary one = runSimulation(options, fake);
    options.threads = 4;
    const SimSummary four = runSimulation(options, fake);
    EXPECT_EQ(one.games, 95u);
    // 95 games in parties of 10 make ten parties, the last of 5 games. Each adds one extra deal,
    // which gives 105.
    EXPECT_EQ(one.deals, 95u + 10u);
    EXPECT_EQ(one.tricks, 95u * 13u);
    // Combining depends on the order, so this holds reliably only when the results are combined by
    // party index and not in the order in which the threads finish.
    EXPECT_EQ(one.hash, four.hash);
    EXPECT_EQ(one.games, four.games);
    EXPECT_TRUE(one.ok());
}

TEST(SimRunner, StopsHandingOutPartiesAfterAFailure)
{
    const PartyFunction failing = [](const PartyPlan& plan, const SimOptions&,
                                     const TranscriptWriter::LineSink&) {
        PartyResult r;
        r.index = plan.index;
        r.seed = plan.seed;
        // A text in the failure field is what marks a party as failed; the others leave it empty.
        if (plan.index == 1)
            r.failure = QStringLiteral("stall");
        return r;
    };
    SimOptions options;
    options.games = 50;
    options.seed = 9;
    options.partyGames = 10;
    const SimSummary summary = runSimulation(options, failing);
    ASSERT_EQ(summary.failures.size(), 1u);
    // Party 1 of a run with seed 9 has seed 9 + 1 = 10.
    EXPECT_EQ(summary.failures[0].seed, 10u);
    // The plan is party 1, seed 10, 4 games. The command plays that party as a run of its own, so
    // games and seed come from the plan and the rest from the options. Four games fit in one party
    // of 10, so seed 10 is the only one used.
    EXPECT_EQ(
        reproduceCommand({1, 10, 4}, options),
        QStringLiteral("tarvel-sim --games 4 --seed 10 --difficulty NORMAL --speed 1 --party-games 10"));
}

TEST(SimSummary, HashOfOnePartyIsItsTranscriptHashAndOrderCounts)
{
    EXPECT_EQ(combineHashes({0x1234}), 0x1234u);
    // Swapping two parties must change the result, so a plain sum or exclusive-or would not do.
    EXPECT_NE(combineHashes({1, 2}), combineHashes({2, 1}));
    // Padded with zeros to 16 digits, so every hash has the same width.
    EXPECT_EQ(hashHex(0xabc), QStringLiteral("0000000000000abc"));
}

TEST(SimSummary, EndsWithOneJsonObject)
{
    SimSummary s;
    s.games = 20;
    s.deals = 23;
    s.tricks = 250;
    s.wallSeconds = 0.5;
    // Above the signed 64-bit range and with more significant bits than a double holds, so a
    // detour through either type would show in the digits.
    s.hash = 0xfedcba9876543210ULL;
    // 20 games in 0.5 seconds give 40.0 games per second. The resumes are left out as long as they
    // are 0.
    EXPECT_EQ(summaryJson(s).toStdString(), "{\"games\":20,\"deals\":23,\"tricks\":250,\"wallSeconds\":0.500,"
                                            "\"gamesPerSecond\":40.0,\"hash\":\"fedcba9876543210\"}");
    s.resumes = 7;
    EXPECT_TRUE(summaryJson(s).contains(",\"resumes\":7,\"hash\":"));
}

// Table of the bid offers the popup can show: the bot picks only offered buttons, and over
// many questions it picks every one of them.
struct OfferCase {
    const char* hoogste;
    const char* aantal;
    int ervoorgaan;
};

class BidChooserOffers : public ::testing::TestWithParam<OfferCase> {};

TEST_P(BidChooserOffers, PicksOnlyAndEveryOfferedButton)
{
    const OfferCase c = GetParam();
    const rules::BidOffer offer =
        rules::bidOffer(QString::fromLatin1(c.hoogste), QString::fromLatin1(c.aantal), c.ervoorgaan);
    // A fixed seed, so a failing row fails again in the same way.
    platform::SeededRandom random(5);
    std::set<BidButton> seen;
    // Enough draws for a button with a small weight to turn up as well; with too few, the check
    // after the loop would fail by chance.
    for (int i = 0; i < 3000; ++i) {
        const BidChoice choice = chooseBid(offer, 3, random);
        ASSERT_TRUE(offered(offer, choice.button));
        if (choice.button == BidButton::Abondance) {
            // The index points into the offer's own list of counts, so the upper bound differs per
            // offer.
            ASSERT_GE(choice.aantalIndex, 0);
            ASSERT_LT(choice.aantalIndex, offer.aantallen.size());
        }
        if (choice.button == BidButton::Solo || choice.button == BidButton::Abondance) {
            ASSERT_GE(choice.soort, 1);
            ASSERT_LE(choice.soort, 4);
        }
        seen.insert(choice.button);
    }
    // Checks both directions: an offered button must have been seen, and one not offered must not.
    // A new button needs an entry in the weights to be covered here.
    for (const BidWeight& w : BID_WEIGHTS)
        EXPECT_EQ(seen.count(w.button) == 1, offered(offer, w.button)) << static_cast<int>(w.button);
}

INSTANTIATE_TEST_SUITE_P(Offers, BidChooserOffers,
                         ::testing::Values(OfferCase{"", "", 0}, OfferCase{"true", "", 1},
                                           OfferCase{"true", "", 2}, OfferCase{"MODE_troel", "0", 0},
                                           OfferCase{"MODE_miserie", "0", 0},
                                           OfferCase{"MODE_OPEN_MISERIE", "0", 0},
                                           OfferCase{"MODE_SOLO", "0", 0}, OfferCase{"MODE_SOLOSLIM", "0", 0},
                                           OfferCase{"MODE_ABONDANCE_IN_TROEF", "10", 0},
                                           OfferCase{"MODE_ABONDANCE_TROEF_KIEZEN", "12", 0}));

} // namespace
} // namespace tarvel::sim
