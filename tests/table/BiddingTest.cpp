/*
 * Runs bidding rounds on a TableFixture with named hands and fixed random draws, then checks the
 * questions asked, the log lines and the contract announced. Answers come in three ways: through
 * the human's popup, from a FlowDriver holding a script of bids, or as a message dispatched
 * straight to the room. The computer seats answer for themselves, so a low draw such as 0.1 makes
 * an easy seat go along and 0.9 makes it pass. A round ends in MSG_NEW_GAME, or in a fresh deal
 * when no contract fits. The dealer is asked first, so the dealer index decides whether the human
 * opens the bidding.
 */
#include "Hands.h"
#include "flows/FlowDriver.h"

#include <gtest/gtest.h>

using namespace tarvel;
using namespace tarvel::test;

namespace {
FixtureOptions easy(Hands hands, std::vector<double> draws = {}, int dealer = 0)
{
    FixtureOptions o;
    o.hands = std::move(hands);
    o.draws = std::move(draws);
    o.dealer = dealer;
    o.difficulty = V::difficulty_EASY;
    return o;
}

// The log from the first line equal to `first` on, as many lines as `expected` holds.
void expectLogFrom(const QStringList& log, const QStringList& expected)
{
    // The first match counts, so `expected` must not be empty and should open with a line that is
    // unique in the log. A missing line gives -1 and stops here, before mid() could compare from a
    // wrong place. A log that ends too early gives a shorter list and fails the comparison.
    const auto at = log.indexOf(expected.front());
    ASSERT_GE(at, 0) << expected.front().toStdString() << "\n" << log.join('\n').toStdString();
    EXPECT_EQ(log.mid(at, expected.size()), expected);
}

// Builds a seat's answer by hand, so that a test can send one the popup would not offer or one
// that comes too late. Just the answer and the seat vary; the slots between them hold fixed
// values.
RoomMessage antwoord(const QString& answer, const QString& seatId)
{
    RoomMessage m{V::MSG_ANTWOORD_GA_JE_ERVOOR, {}};
    m.data.var(1) = answer;
    m.data.var(2) = QStringLiteral("0");
    m.data.var(3) = QStringLiteral("2");
    m.data.var(4) = QStringLiteral("-1");
    m.data.var(5) = seatId;
    return m;
}
} // namespace

TEST(Bidding, TheHumansPopupOpensFiveSecondsAfterTheQuestionAtEverySpeed)
{
    // The wait must not shrink with the speed, unlike the card flights, so the same bounds are
    // tried at 1, 2.5 and 4.
    for (double speed : {1.0, 2.5, 4.0}) {
        SCOPED_TRACE(speed);
        FixtureOptions o = easy(laag());
        o.snelheid = speed;
        TableFixture t(o);
        t.startAndDeal();
        const double asked = t.clock().now();
        EXPECT_EQ(t.sent(V::MSG_VRAAG_GA_JE_ERVOOR).back().data.var(1).text(), t.main().selfID());
        // One millisecond before the limit the popup must still be closed, and exactly on it open;
        // the pair pins the moment from both sides.
        t.clock().advanceTo(asked + V::QUESTION_TIMEOUT - 1);
        EXPECT_FALSE(t.human().biddingPopupShown());
        t.clock().advanceTo(asked + V::QUESTION_TIMEOUT);
        EXPECT_TRUE(t.human().biddingPopupShown());
    }
}

// The square lies 50 left of and 39 above the point of the seat that is asked: (170, 350) gives
// (120, 311) for the human, and (10, 150) gives (-40, 111) for seat 1.
TEST(Bidding, TheAskedSeatGetsTheGreenSquareAndTheCountersRead0)
{
    TableFixture t(easy(laag(), {0.9, 0.9, 0.9}));
    t.startAndDeal();
    const scene::Node* square = t.main().selectievierkant();
    // The human's seat is the bottom point (170, 350) at W = 720.
    EXPECT_EQ(square->position(), (scene::Point{120, 311}));
    EXPECT_DOUBLE_EQ(square->alpha, 0.3);
    EXPECT_FALSE(square->touchable);
    EXPECT_EQ(t.main().lblSlagenTeam1()->text, "0");
    EXPECT_EQ(t.vc().playerIDGroeneVierkant, t.main().selfID());
    // The condition itself gives the answer: it is tried again as the clock runs and turns true
    // once the popup has taken it.
    ASSERT_TRUE(t.runUntil([&] { return t.human().answer(Bid::Ja); }));
    EXPECT_EQ(t.main().iAantalErvoorgaanGeboden(), 1);
    // Jan-01 sits left: (10, 150).
    EXPECT_EQ(square->position(), (scene::Point{-40, 111}));
}

// Seat 3 deals and is asked first, and its draw of 0.1 makes it go along. The human's miserie then
// outranks that bid.
TEST(Bidding, GoingAlongThenMiserieFromALaterSeatLeavesTheFirstOnTheOtherSide)
{
    TableFixture t(easy(laag(), {0.1}, 3));
    FlowDriver d(t, {{{Bid::Miserie}}});
    t.startAndDeal();
    ASSERT_TRUE(d.runUntil([&] { return t.count(V::MSG_NEW_GAME) == 1; }));
    const Payload nieuw = t.sent(V::MSG_NEW_GAME)[0].data;
    EXPECT_EQ(nieuw.var(1).text(), V::MODE_MISERIE);
    // Slots 3 to 6 hold the side of seats 0 to 3. The human plays alone on side 0, and Jos-03,
    // though he went along earlier, stands with the others on side 1.
    EXPECT_EQ((std::array<int, 4>{nieuw.var(3).toInt(), nieuw.var(4).toInt(), nieuw.var(5).toInt(),
                                  nieuw.var(6).toInt()}),
              (std::array<int, 4>{0, 1, 1, 1}));
    const QStringList log = t.log();
    EXPECT_LT(log.indexOf("Jos-03 gaat er voor."), log.indexOf("Speler gaat miserie."));
    expectLogFrom(log, {"Speler gaat miserie.", "Jan-01 past.", "Jef-02 past.", "er is geen troef",
                        "nieuw spel , het is miserie met  Speler  vs  Jan-01  en Jef-02  en Jos-03 "});
    EXPECT_EQ(t.party().currentPlayerI, 0) << "the seat after the dealer leads";
    EXPECT_EQ(t.main().hoogsteModeGeboden(), V::MODE_MISERIE);
}

TEST(Bidding, ALaterAbondanceOverbidsWithItsOwnSuitAndCount)
{
    FixtureOptions o;
    o.dealer = 3;
    // The human has the kings and queens for a bid of 9 in Harten. Seat 1 holds eight Klaveren and
    // the three other aces, enough to answer with 10 in its own suit. The difficulty stays at the
    // fixture's default here.
    o.hands = Hands{kaarten("HQ HK SQ SK RQ RK KQ KK H2 H3 H4 S2 S3"),
                    kaarten("K2 K3 K4 K5 K6 K7 K8 KA HA SA RA H9 S9"),
                    kaarten("H5 H6 H7 H8 H10 HB S4 S5 S6 S7 S8 S10 SB"),
                    kaarten("R2 R3 R4 R5 R6 R7 R8 R9 R10 K9 K10 KB RB")};
    TableFixture t(o);
    FlowDriver d(t, {{{Bid::Abondance, V::HARTEN, "9"}}});
    t.startAndDeal();
    ASSERT_TRUE(d.runUntil([&] { return t.count(V::MSG_NEW_GAME) == 1; }));
    const Payload nieuw = t.sent(V::MSG_NEW_GAME)[0].data;
    EXPECT_EQ(nieuw.var(1).text(), V::MODE_ABONDANCE_TROEF_KIEZEN);
    EXPECT_EQ(nieuw.var(2).toInt(), V::KLAVEREN);
    EXPECT_EQ(nieuw.var(8).text(), "10");
    // Slot 4 is seat 1: the overbidder has taken over side 0 from the human.
    EXPECT_EQ(nieuw.var(4).toInt(), 0);
    expectLogFrom(
        t.log(), {"Speler gaat abondance in de HARTEN voor 9 slagen.",
                  "Jan-01 gaat abondance in de KLAVEREN voor 10 slagen.", "Jef-02 past.", "troef is KLAVEREN",
                  "nieuw spel , het is abondance in een gekozen troef, KLAVEREN met  Jan-01  vs  Speler  en "
                  "Jef-02  en Jos-03 "});
    EXPECT_EQ(t.main().hoogsteAantalTroevenGeboden(), "10");
}

TEST(Bidding, ACloseNoContractFitsIsDealtAgainBySameDealerWithALine)
{
    // Troel answered in a round that is no troel: each troel answer leaves its seat alone.
    TableFixture t(easy(laag()));
    t.startAndDeal();
    // Sent to the room directly, before the popup opens, so the first question is still waiting
    // when the round ends.
    t.main().room()->dispatchEvent(antwoord(V::MODE_Troel, t.main().selfID()));
    ASSERT_TRUE(t.runUntil([&] { return t.count(V::MSG_KAARTEN_TERUG_BIJEEN) == 1; }));
    EXPECT_EQ(t.count(V::MSG_NEW_GAME), 0);
    // The line is looked up as an object and not as text, because its publiek flag is checked too.
    const auto it = std::find_if(t.logObjects().begin(), t.logObjects().end(),
                                 [](const TextObject& l) { return l.text == rules::GEEN_GELDIG_SPEL; });
    ASSERT_NE(it, t.logObjects().end());
    EXPECT_TRUE(it->publiek);
    // The first button belongs to the opening deal, the second to the new one; both go to the
    // human, so the deal has not moved on.
    ASSERT_EQ(t.count(V::MSG_SHOW_DEAL_BUTTON), 2);
    EXPECT_EQ(t.sent(V::MSG_SHOW_DEAL_BUTTON)[1].data.var(1).text(), t.main().selfID());
    t.advance(V::QUESTION_TIMEOUT);
    EXPECT_FALSE(t.human().biddingPopupShown()) << "the question of the ended round stays unasked";
}

TEST(Bidding, TheRoundStopsListeningWhenItClosesAndALateAnswerIsOnlyLogged)
{
    TableFixture t(easy(laag()));
    FlowDriver d(t, {{{Bid::Miserie}}});
    t.startAndDeal();
    // Kept to ask for its listener after the close. By then the table holds no round, so the
    // pointer serves as a key and is not followed.
    const RondVraag* round = t.main().rondvraag();
    ASSERT_TRUE(d.runUntil([&] { return t.count(V::MSG_NEW_GAME) == 1; }));
    EXPECT_EQ(t.main().rondvraag(), nullptr);
    EXPECT_FALSE(t.main().room()->hasEventListener(V::MSG_ANTWOORD_GA_JE_ERVOOR, round));
    const int questions = t.count(V::MSG_VRAAG_GA_JE_ERVOOR);
    // Seat 1 answers after the contract is settled. The table still logs the line and its counter
    // reads 1, but no further question or game may come of it.
    t.main().room()->dispatchEvent(antwoord(V::TRUE, t.party().players[1]->clientID()));
    EXPECT_EQ(t.log().last(), "Jan-01 gaat er voor.");
    EXPECT_EQ(t.main().iAantalErvoorgaanGeboden(), 1);
    EXPECT_EQ(t.count(V::MSG_VRAAG_GA_JE_ERVOOR), questions);
    EXPECT_EQ(t.count(V::MSG_NEW_GAME), 1);
}
