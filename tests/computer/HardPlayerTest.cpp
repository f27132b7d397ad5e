// The searching computer player: it plays its card once both the play delay and its search are
// done, whichever comes last, and in the bidding it only gives answers the table still allows,
// with the fields every computer player sends.
#include "AgentTable.h"

#include "computer/DecisionRunner.h"
#include "computer/HardBidding.h"
#include "rules/BidOffer.h"
#include "search/CardSet.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace tarvel {
namespace {

using V = V_constants;

// Keeps every search until the test lets it finish, as a worker thread would.
class HeldRunner final : public DecisionRunner {
public:
    // Runs neither function: the search stays pending until finishOne, however far the table's
    // clock moves.
    void run(std::function<void()> work, std::function<void()> done) override
    {
        jobs.push_back({std::move(work), std::move(done)});
    }
    // Takes the job out of the queue before running it, so a search asked for meanwhile simply
    // joins the end. The work has to run before done, which brings its result back to the player.
    // At least one job must be waiting; the tests assert that first.
    void finishOne()
    {
        auto job = std::move(jobs.front());
        jobs.pop_front();
        job.first();
        job.second();
    }
    // Oldest first; in each pair the first is the search and the second the report that it is
    // done.
    std::deque<std::pair<std::function<void()>, std::function<void()>>> jobs;
};

// Covers both orders of arrival: for seat 1 the delay ends before the search, for seat 2 the
// search ends before the delay.
TEST(HardPlayer, PlaysItsCardWhenTheDelayAndTheSearchAreBothDone)
{
    // Declared before the table that uses it, so it is destroyed after it.
    HeldRunner runner;
    AgentTable table(ViewConstants::difficulty_HARD, 1, 3, &runner);
    table.deal(AgentTable::roundRobin());
    table.newGame(V::MODE_2vs2, V::HARTEN, {0, 1, 0, 1}, 1);
    // Thinking and the first trick's play delay are over; the search is still running.
    table.scheduler.advanceBy(10000);
    ASSERT_EQ(runner.jobs.size(), 1u);
    EXPECT_TRUE(table.sentByAgent(V::MSG_PLAY_CARD, 1, 4).empty());
    // finishOne does not move the clock, so a card sent at this very time went out as soon as the
    // search came back.
    const double back = table.scheduler.now();
    runner.finishOne();
    const auto played = table.sentByAgent(V::MSG_PLAY_CARD, 1, 4);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].at, back);

    // The next seat's search is done at once: its card waits for the delay.
    table.nextPlayer(2);
    table.scheduler.advanceBy(1);
    // Steps of 1 ms stop the clock right when the search is handed over, while the play delay
    // still runs. The check on waiting timers ends the loop if no search ever comes.
    while (runner.jobs.empty() && table.scheduler.pendingCount() > 0)
        table.scheduler.advanceBy(1);
    ASSERT_EQ(runner.jobs.size(), 1u);
    const double chosen = table.scheduler.now();
    runner.finishOne();
    EXPECT_TRUE(table.sentByAgent(V::MSG_PLAY_CARD, 2, 4).empty());
    table.scheduler.advanceBy(10000);
    const auto second = table.sentByAgent(V::MSG_PLAY_CARD, 2, 4);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_GT(second[0].at, chosen);
}

// A search that has been handed over still reports back after the cards are gathered, so the
// player has to ignore the result itself. The last advance gives a late play time to show up.
TEST(HardPlayer, ASearchThatComesBackAfterTheGameWasDealtAgainPlaysNothing)
{
    HeldRunner runner;
    AgentTable table(ViewConstants::difficulty_HARD, 1, 3, &runner);
    table.deal(AgentTable::roundRobin());
    table.newGame(V::MODE_2vs2, V::HARTEN, {0, 1, 0, 1}, 1);
    table.scheduler.advanceBy(10000);
    ASSERT_EQ(runner.jobs.size(), 1u);
    table.send(V::MSG_KAARTEN_TERUG_BIJEEN);
    runner.finishOne();
    table.scheduler.advanceBy(10000);
    EXPECT_TRUE(table.sentByAgent(V::MSG_PLAY_CARD, 1, 4).empty());
}

// Each card is one bit, so a card listed twice counts once.
search::CardSet cardsOf(std::initializer_list<std::pair<int, int>> cards)
{
    search::CardSet set = 0;
    for (const auto& [soort, value] : cards)
        set |= search::bitOf(search::cardOf(soort, value));
    return set;
}

search::CardSet suitOf(int soort)
{
    return search::suitMask(soort);
}

// A question to a seat that is also the dealer, with Harten as the proposed trump. By default the
// highest bid is empty and has no number, as when nobody has bid yet.
MoeilijkBieden firstQuestion(int seat, const QString& hoogste = QString(), std::optional<QString> aantal = {})
{
    MoeilijkBieden in;
    in.vraag = {hoogste, std::move(aantal), QStringLiteral("4"), QStringLiteral("-1")};
    in.seat = seat;
    in.dealer = seat;
    in.huidigeTroef = V::HARTEN;
    return in;
}

struct BidCase {
    const char* what;
    MoeilijkBieden in;
    search::CardSet hand;
    rules::BiedAntwoord expected;
};

TEST(HardPlayer, BidsWhatTheHandIsWorthWithTheFieldsEveryComputerSends)
{
    // Three low cards in each of four suits make twelve; the five at the end is the thirteenth.
    const search::CardSet low = cardsOf({{1, 2},
                                         {1, 3},
                                         {1, 4},
                                         {2, 2},
                                         {2, 3},
                                         {2, 4},
                                         {3, 2},
                                         {3, 3},
                                         {3, 4},
                                         {4, 2},
                                         {4, 3},
                                         {4, 4},
                                         {1, 5}});
    // The last two cases hold the same low hand: it bids open miserie when nothing has been bid,
    // yet goes along with the troel once that is the highest bid. The final field of an answer is
    // "4" for the hearts, "1" for the spades and "-1" where no suit is named.
    const BidCase cases[] = {
        {"thirteen hearts with hearts proposed: solo slim",
         firstQuestion(0),
         suitOf(V::HARTEN),
         {V::MODE_SOLOSLIM, QStringLiteral("13"), QStringLiteral("4"), QStringLiteral("4")}},
        {"thirteen spades: a solo in spades",
         firstQuestion(0),
         suitOf(V::SCHOPPEN),
         {V::MODE_SOLO, std::nullopt, QStringLiteral("4"), QStringLiteral("1")}},
        {"nothing above a five: open miserie",
         firstQuestion(0),
         low,
         {V::MODE_OPEN_MISERIE, std::nullopt, QStringLiteral("4"), QStringLiteral("-1")}},
        {"a troel round: on with the troel",
         firstQuestion(2, V::MODE_Troel, QStringLiteral("0")),
         low,
         {V::MODE_Troel, QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("-1")}},
    };
    for (const BidCase& c : cases)
        EXPECT_EQ(moeilijkAntwoord(c.in, c.hand, 5), c.expected) << c.what;
}

// Whether the bidding popup would offer this answer after that highest bid.
bool offered(const rules::BidOffer& o, const rules::BiedAntwoord& a)
{
    if (a.antwoord == V::TRUE)
        return o.ja;
    if (a.antwoord == V::FALSE)
        return o.nee;
    if (a.antwoord == V::MODE_Troel)
        return o.troel;
    if (a.antwoord == V::MODE_MISERIE)
        return o.miserie;
    if (a.antwoord == V::MODE_OPEN_MISERIE)
        return o.openMiserie;
    if (a.antwoord == V::MODE_SOLOSLIM)
        return o.soloSlim;
    if (a.antwoord == V::MODE_SOLO)
        return o.solo;
    // What is left is an abondance, which also needs its number of tricks among those on offer. An
    // answer without a number is looked up as an empty string.
    return o.abondance && o.aantallen.contains(a.aantal.value_or(QString()));
}

TEST(HardPlayer, OnlyGivesAnswersTheTableStillAllows)
{
    // A fixed seed gives the same hands on every run, so a failure can be repeated.
    platform::SeededRandom random(4);
    const QString bids[] = {QString(),       V::TRUE,
                            V::MODE_MISERIE, V::MODE_ABONDANCE_IN_TROEF,
                            V::MODE_SOLO,    V::MODE_OPEN_MISERIE,
                            V::MODE_SOLOSLIM};
    // Four rounds over the seven bids. The favoured suit below goes by i % 4, and as 4 and 7 share
    // no factor, each bid meets each favoured suit exactly once in the 28 turns.
    for (int i = 0; i < 28; ++i) {
        const QString& hoogste = bids[i % 7];
        MoeilijkBieden in =
            firstQuestion(1, hoogste, hoogste.isEmpty() ? std::nullopt : std::optional(QStringLiteral("9")));
        in.dealer = 0;
        in.eerder.push_back({0, hoogste.isEmpty() ? V::FALSE : hoogste, QStringLiteral("9"), 4, 2});
        // Only the plain "going along" bid counts here; the other bids leave the count at zero.
        in.iAantalErvoorgaanGeboden = hoogste == V::TRUE ? 1 : 0;
        // A random hand, long in one suit now and then.
        search::CardSet hand = 0;
        // Drawing a card again sets the same bit and adds nothing, so the loop goes on until
        // thirteen different cards are held.
        while (search::countOf(hand) < 13) {
            // In 40 % of the draws the suit is the favoured one, otherwise any of 1 to 4. The
            // values below run from 2 to 14.
            const int soort = random.next() < 0.4 ? 1 + i % 4 : 1 + static_cast<int>(random.next() * 4);
            hand |= search::bitOf(search::cardOf(soort, 2 + static_cast<int>(random.next() * 13)));
        }
        const rules::BiedAntwoord a = moeilijkAntwoord(in, hand, static_cast<std::uint64_t>(i));
        // The offer is worked out from the same highest bid, number and count the player was
        // given, so both judge the same table.
        EXPECT_TRUE(offered(rules::bidOffer(hoogste, QStringLiteral("9"), in.iAantalErvoorgaanGeboden), a))
            << hoogste.toStdString() << " answered " << a.antwoord.toStdString();
        EXPECT_EQ(a.laatsteKaartSoort, QStringLiteral("4"));
    }
}

} // namespace
} // namespace tarvel
