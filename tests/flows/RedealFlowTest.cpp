/*
 * Checks that gathering the cards and dealing again leads to exactly one new deal, whatever was
 * still under way: a pending question popup, a card in flight, a thinking computer dealer or the
 * guard on computer deals. Each test brings the table to such a moment, usually with FlowDriver,
 * then lets the clock run and counts the messages sent. Counts run from the start of the table, so
 * the opening deal is included. Where the driver would press the deal button itself, the tests run
 * the fixture's clock instead.
 */
#include "FlowDriver.h"
#include "computer/ComputerPlayerCode.h"
#include "table/Hands.h"

#include "ui/PopupDeal.h"
#include "ui/PopupQuestion.h"

#include <gtest/gtest.h>

using namespace tarvel;
using namespace tarvel::test;

namespace {
// Handed to the table as snelheid. The computer dealer's thinking time is divided by it, so a test
// that aims just before that moment must divide too.
constexpr double SPEED = 4;

FixtureOptions easy(Hands hands, std::vector<double> draws = {})
{
    FixtureOptions o;
    o.difficulty = V::difficulty_EASY;
    o.hands = std::move(hands);
    o.draws = std::move(draws);
    o.snelheid = SPEED;
    return o;
}

QString dealerOf(const RoomMessage& m)
{
    return m.data.var(1).text();
}

// True only when all four hands hold 13 cards, that is when the 52 are dealt out and no late
// gathering has taken any back.
bool handsWhole(TableFixture& t)
{
    for (const Player* p : t.party().players)
        if (p->cards.size() != 13)
            return false;
    return true;
}
} // namespace

TEST(AllPass, CardsGatheredAndTheSameDealerDealsAndIsAskedFirstAgain)
{
    // One draw of 0.9 for each computer, so that all three pass after the human.
    TableFixture t(easy(laag(), {0.9, 0.9, 0.9}));
    FlowDriver d(t, {{{Bid::Nee}}});
    t.startAndDeal();
    const QString human = t.main().selfID();
    // The driver stops once the human has passed. From there the fixture runs alone, because act()
    // would press the deal button as soon as it appeared, and the test wants to press it later
    // with its own cut.
    ASSERT_TRUE(d.runUntil([&] { return d.questions == 1; }));
    ASSERT_TRUE(t.runUntil([&] { return t.count(V::MSG_KAARTEN_TERUG_BIJEEN) == 1; }));
    EXPECT_EQ(t.count(V::MSG_NEW_GAME), 0);
    EXPECT_EQ(t.main().rondvraag(), nullptr);
    // The first request belongs to the opening deal, the second follows the gathering.
    ASSERT_EQ(t.count(V::MSG_SHOW_DEAL_BUTTON), 2);
    EXPECT_EQ(dealerOf(t.sent(V::MSG_SHOW_DEAL_BUTTON)[1]), human);
    EXPECT_EQ(t.main().deck()->cards.size(), 52u);
    EXPECT_EQ(t.log().mid(t.log().size() - 4),
              (QStringList{"Speler past.", "Jan-01 past.", "Jef-02 past.", "Jos-03 past."}));
    ASSERT_TRUE(t.runUntil([&] { return t.human().pressDeal(5); }));
    const auto questions = t.sent(V::MSG_VRAAG_GA_JE_ERVOOR);
    EXPECT_EQ(questions.back().data.var(1).text(), human) << "the dealer is asked first again";
    EXPECT_TRUE(handsWhole(t));
}

TEST(Redeal, DuringTheBiddingTheQuestionPopupStillPendingNeverShows)
{
    TableFixture t(easy(laag()));
    t.startAndDeal();
    // The question has just been asked; its popup is due QUESTION_TIMEOUT later, so the redeal one
    // second on falls in between.
    const double asked = t.clock().now();
    t.advance(1000);
    ASSERT_TRUE(t.human().pressRedeal());
    EXPECT_TRUE(t.log().contains("Er is opdracht gegeven om de kaarten opnieuw te verdelen."));
    EXPECT_EQ(t.main().rondvraag(), nullptr);
    // Past the moment the old question's popup was due, and past the new deal request.
    t.clock().advanceTo(asked + V::QUESTION_TIMEOUT + 1000);
    EXPECT_FALSE(t.human().biddingPopupShown());
    EXPECT_NE(qobject_cast<PopupDeal*>(t.main().popupManager()->shownPopup()), nullptr);
    // An old bidding popup could also sit in the queue behind the deal popup, so the queue must be
    // empty as well.
    EXPECT_EQ(t.main().popupManager()->waitingCount(), 0u);
    EXPECT_EQ(t.count(V::MSG_SHOW_DEAL_BUTTON), 2);

    ASSERT_TRUE(t.human().pressDeal(2));
    EXPECT_TRUE(handsWhole(t));
    // The new deal starts a full waiting time of its own before its question shows.
    t.advance(V::QUESTION_TIMEOUT);
    EXPECT_TRUE(t.human().biddingPopupShown());
    EXPECT_EQ(t.main().popupManager()->waitingCount(), 0u);
}

TEST(Redeal, DuringPlayClosesTheGameIgnoresCardsOnTheirWayAndTheFirstPlayerDeals)
{
    TableFixture t(easy(laag()));
    FlowDriver d(t, {{{Bid::Miserie}}});
    t.startAndDeal();
    ASSERT_TRUE(d.runUntil([&] { return t.game() && t.game()->rounds.size() == 3; }));
    // Both numbers are taken before the redeal. The five seconds that follow give a card already
    // on its way time to land, and it must change neither.
    const std::size_t tricks = t.game()->rounds.size();
    const std::size_t played = t.game()->currentRound()->cards.size();
    ASSERT_TRUE(t.human().pressRedeal());
    EXPECT_TRUE(t.game()->gameAfgesloten);
    t.advance(5000);
    EXPECT_EQ(t.game()->rounds.size(), tricks);
    EXPECT_EQ(t.game()->currentRound()->cards.size(), played)
        << "a computer's card on its way changes nothing";
    ASSERT_EQ(t.count(V::MSG_SHOW_DEAL_BUTTON), 2);
    EXPECT_EQ(dealerOf(t.sent(V::MSG_SHOW_DEAL_BUTTON)[1]), t.party().players[1]->clientID());
    EXPECT_EQ(t.count(V::MSG_KAARTEN_VERDEELD), 2) << "the computer dealer deals once";
    EXPECT_TRUE(handsWhole(t));
}

// With these high hands the miserie is lost on the first trick, so the game ends soon and the next
// deal is still to be prepared when the redeal comes.
TEST(Redeal, InTheWindowAfterAGameLeadsToExactlyOneDeal)
{
    TableFixture t(easy(hoog()));
    FlowDriver d(t, {{{Bid::Miserie}}});
    t.startAndDeal();
    ASSERT_TRUE(d.playGame());
    const int requests = t.count(V::MSG_SHOW_DEAL_BUTTON);
    t.advance(200);
    ASSERT_TRUE(t.human().pressRedeal());
    // A minute gives anything the finished game had still planned time to go off, so a second
    // request, gathering or deal would show in the counts.
    t.advance(60 * 1000);
    EXPECT_EQ(t.count(V::MSG_SHOW_DEAL_BUTTON), requests + 1);
    EXPECT_EQ(t.count(V::MSG_KAARTEN_TERUG_BIJEEN), 1);
    EXPECT_EQ(t.count(V::MSG_KAARTEN_VERDEELD), 2);
    EXPECT_TRUE(handsWhole(t)) << "no later gathering took the cards of the new deal";
    EXPECT_EQ(dealerOf(t.sent(V::MSG_SHOW_DEAL_BUTTON).back()), t.party().players[1]->clientID());
}

TEST(Redeal, WhileAComputerDealerThinksItDealsOnlyOnTheRedealsRequest)
{
    TableFixture t(easy(hoog()));
    FlowDriver d(t, {{{Bid::Miserie}}});
    t.startAndDeal();
    ASSERT_TRUE(d.playGame());
    // The next deal is asked of the computer at seat 1; it is still thinking.
    ASSERT_TRUE(t.runUntil([&] { return t.count(V::MSG_SHOW_DEAL_BUTTON) == 2; }));
    // The redeal comes just before its answer, which then arrives before the redeal's request.
    t.advance(ComputerPlayerCode::DEAL_REQUEST_DELAY / SPEED - 100);
    // Makes sure the computer has not answered yet; otherwise the test would miss the overlap it
    // is about.
    ASSERT_EQ(t.count(V::MSG_COMPUTER_DEAL), 0);
    ASSERT_TRUE(t.human().pressRedeal());
    t.advance(60 * 1000);
    // Three requests: the opening deal, the one the computer was thinking about, and the redeal's
    // own.
    EXPECT_EQ(t.count(V::MSG_SHOW_DEAL_BUTTON), 3);
    EXPECT_EQ(t.count(V::MSG_KAARTEN_VERDEELD), 2) << "one deal after the redeal";
    // Searches from the end and gives the index of the newest message of a type, or
    // messages.size() when there is none. Testing i-- > 0 lets the unsigned index reach 0 without
    // wrapping round. The two counts above show that both types in the first comparison were sent.
    const auto lastOf = [&](const QString& type) {
        for (std::size_t i = t.messages.size(); i-- > 0;)
            if (t.messages[i].type == type)
                return i;
        return t.messages.size();
    };
    EXPECT_LT(lastOf(V::MSG_SHOW_DEAL_BUTTON), lastOf(V::MSG_KAARTEN_VERDEELD))
        << "the deal answers the redeal's own request, not the one from before";
    EXPECT_LT(lastOf(V::MSG_KAARTEN_VERDEELD), lastOf(V::MSG_VRAAG_GA_JE_ERVOOR));
    EXPECT_TRUE(handsWhole(t));
}

TEST(Redeal, ARequestTheGuardHeldBackIsDealtOnceWhenTheGuardLapses)
{
    TableFixture t(easy(hoog()));
    FlowDriver d(t, {{{Bid::Miserie}}});
    t.startAndDeal();
    ASSERT_TRUE(d.playGame());
    // The next deal is the computer's (seat 1).
    ASSERT_TRUE(t.runUntil([&] { return t.count(V::MSG_KAARTEN_VERDEELD) == 2; }));
    // The guard is measured from this deal, so this moment is the base for the checks below.
    const double computerDeal = t.clock().now();
    ASSERT_TRUE(t.main().dealBinnen10sec());
    t.advance(100);
    ASSERT_TRUE(t.human().pressRedeal());
    ASSERT_TRUE(t.runUntil([&] { return t.count(V::MSG_COMPUTER_DEAL) == 2; }));
    // Proves that the computer's second answer came while the guard still ran, so the missing
    // third deal is the guard's doing.
    EXPECT_LT(t.clock().now(), computerDeal + TableMain::COMPUTER_DEAL_GUARD_MS);
    EXPECT_EQ(t.count(V::MSG_KAARTEN_VERDEELD), 2) << "held back by the guard";
    ASSERT_TRUE(t.runUntil([&] { return t.count(V::MSG_KAARTEN_VERDEELD) == 3; }));
    // The held-back deal comes at the very moment the guard ends, without a new request. The extra
    // minute after it shows that it is not dealt a second time.
    EXPECT_DOUBLE_EQ(t.clock().now(), computerDeal + TableMain::COMPUTER_DEAL_GUARD_MS);
    t.advance(60 * 1000);
    EXPECT_EQ(t.count(V::MSG_KAARTEN_VERDEELD), 3);
    EXPECT_TRUE(handsWhole(t));
}

TEST(Redeal, AllPassUnderTheGuardStillLeadsToTheNextDeal)
{
    FixtureOptions o = easy(laag(), {0.9, 0.9, 0.9});
    // With the computer at seat 1 as dealer, the opening deal itself starts the guard. After a
    // round of passes the same dealer is asked again, soon enough to fall under it.
    o.dealer = 1;
    TableFixture t(o);
    FlowDriver d(t, {{{Bid::Nee}}});
    t.startAndDeal();
    const double firstDeal = t.clock().now();
    ASSERT_TRUE(d.runUntil([&] { return t.count(V::MSG_KAARTEN_TERUG_BIJEEN) == 1; }));
    ASSERT_TRUE(t.runUntil([&] { return t.count(V::MSG_COMPUTER_DEAL) == 2; }));
    EXPECT_LT(t.clock().now(), firstDeal + TableMain::COMPUTER_DEAL_GUARD_MS);
    ASSERT_TRUE(t.runUntil([&] { return t.count(V::MSG_KAARTEN_VERDEELD) == 2; }));
    EXPECT_DOUBLE_EQ(t.clock().now(), firstDeal + TableMain::COMPUTER_DEAL_GUARD_MS);
    EXPECT_TRUE(handsWhole(t));
}
