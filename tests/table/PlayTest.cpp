/*
 * Drags cards as the human would and checks what the referee, the throw and the touch make of it.
 * A card dropped on the table is either accepted, after a confirmation if that is switched on, or
 * refused and sent home, mostly with a log line. The tests differ in the state they bring about
 * first: between games, out of turn, on lead, or following a suit. Time moves only when a test
 * advances the clock, so a refused card has to be given time to return before its place is checked
 * or it is dragged again.
 */
#include "Hands.h"
#include "flows/FlowDriver.h"

#include "rules/Referee.h"
#include "rules/TableLayout.h"
#include "ui/PopupKaartLeggen.h"

#include <gtest/gtest.h>

using namespace tarvel;
using namespace tarvel::test;

namespace {
constexpr double SPEED = 4;

// With `bevestiging` on, a dropped card waits in a popup for the human's yes; the other tests
// leave it off so that a drop is judged at once.
FixtureOptions easy(Hands hands, std::vector<double> draws = {}, int dealer = 0, bool bevestiging = false)
{
    FixtureOptions o;
    o.hands = std::move(hands);
    o.draws = std::move(draws);
    o.dealer = dealer;
    o.bevestiging = bevestiging;
    o.snelheid = SPEED;
    o.difficulty = V::difficulty_EASY;
    return o;
}

// Deals, answers the human's question and runs until the game has begun.
void startGame(TableFixture& t, HumanAnswer answer)
{
    t.startAndDeal();
    ASSERT_TRUE(t.runUntil([&] { return t.human().answer(answer.bid, answer.soort, answer.aantal); }));
    ASSERT_TRUE(t.runUntil([&] { return t.game() != nullptr; }));
}

// Gives the whole line and not just its text, as the tests also check whether it was public. The
// log must hold at least one line.
const TextObject& lastLine(TableFixture& t)
{
    return t.logObjects().back();
}

// Runs the clock over the wait and the flight back, both shortened by the speed, and then compares
// with startPos. The call moves time on, so the computers may act during it. It counts on a
// fixture running at SPEED.
bool backHome(TableFixture& t, C_card* card)
{
    t.advance(1000 * (TableMain::TERUG_LEGGEN_MS / 1000 + TableMain::TERUG_LEGGEN_S) / SPEED);
    return card->position() == card->startPos;
}
} // namespace

TEST(Referee, BetweenGamesAndOutOfTurnTheCardGoesBackWithALineForTheHumanAlone)
{
    TableFixture t(easy(laag()));
    t.startAndDeal();
    C_card* card = t.party().players[0]->cards[0];
    // The deal has landed by now, while the bidding popup, due after five seconds, has not yet
    // taken the hand.
    t.advance(2000);
    ASSERT_TRUE(t.human().dragCardToTable(card));
    EXPECT_EQ(lastLine(t).text, "U was niet aan zet! Het spel is nog niet bezig.");
    EXPECT_FALSE(lastLine(t).publiek);
    EXPECT_TRUE(backHome(t, card));

    ASSERT_TRUE(t.runUntil([&] { return t.human().answer(Bid::Miserie); }));
    ASSERT_TRUE(t.runUntil([&] { return t.game() != nullptr; }));
    // The human deals and the seat after the dealer leads, so the new game starts with another
    // seat on turn.
    ASSERT_NE(t.game()->currentPlayer(), t.party().players[0]);
    ASSERT_TRUE(t.human().dragCardToTable(card));
    EXPECT_EQ(lastLine(t).text, "U was niet aan zet!");
    EXPECT_FALSE(lastLine(t).publiek);
    EXPECT_TRUE(backHome(t, card));
    EXPECT_FALSE(card->opTafel);
}

TEST(Referee, WhoCanFollowMustAndIsToldHowManyHeHolds)
{
    TableFixture t(easy(laag()));
    startGame(t, {Bid::Miserie});
    ASSERT_TRUE(t.runUntil([&] { return t.human().myTurn(); }));
    const int led = t.game()->currentRound()->cards.front()->soort;
    const auto& hand = t.party().players[0]->cards;
    const auto held =
        std::count_if(hand.begin(), hand.end(), [led](const C_card* c) { return c->soort == led; });
    // The human's low hand holds every suit, three or four cards of each, so there is both a card
    // that follows and one that does not.
    ASSERT_GT(held, 0);
    C_card* other =
        *std::find_if(hand.begin(), hand.end(), [led](const C_card* c) { return c->soort != led; });
    ASSERT_TRUE(t.human().dragCardToTable(other));
    EXPECT_EQ(lastLine(t).text, rules::volgenRegel(led, static_cast<int>(held)));
    EXPECT_FALSE(lastLine(t).publiek);
    EXPECT_TRUE(backHome(t, other));
    C_card* follow =
        *std::find_if(hand.begin(), hand.end(), [led](const C_card* c) { return c->soort == led; });
    ASSERT_TRUE(t.human().dragCardToTable(follow));
    EXPECT_TRUE(follow->opTafel);
    // Seat 1 led, so the human's card is the fourth and completes the trick. It is looked up in
    // the first round because the current round may already be the next one.
    EXPECT_EQ(t.game()->rounds.front()->cards.back(), follow);
}

TEST(Referee, ACardLetGoBesideTheTableGoesBackWithoutALine)
{
    TableFixture t(easy(laag()));
    startGame(t, {Bid::Miserie});
    ASSERT_TRUE(t.runUntil([&] { return t.human().myTurn(); }));
    C_card* card = t.human().kiesKaart();
    const auto lines = t.log().size();
    // This point lies beside the table, so the drop is no attempt to play and the referee has
    // nothing to say.
    ASSERT_TRUE(t.human().dragCardTo(card, {600, 470}));
    EXPECT_EQ(t.log().size(), lines);
    EXPECT_FALSE(card->opTafel);
    EXPECT_TRUE(backHome(t, card));
}

// Goes through both answers with the same card: refusing sends it home without playing it, and a
// second drag with a yes lays it down.
TEST(Referee, WithConfirmationOnNeeTakesTheCardBackAndLeggenPlaysIt)
{
    TableFixture t(easy(laag(), {}, 0, true));
    startGame(t, {Bid::Miserie});
    ASSERT_TRUE(t.runUntil([&] { return t.human().myTurn(); }));
    C_card* card = t.human().kiesKaart();
    ASSERT_TRUE(t.human().dragCardToTable(card));
    auto* confirm = qobject_cast<PopupKaartLeggen*>(t.main().popupManager()->shownPopup());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->txtKaart(), card->naam);
    // While the popup is open the table remembers which card is waiting; the card must be
    // forgotten once it is played.
    EXPECT_EQ(t.main().kaartLeggenKaart(), card);
    ASSERT_TRUE(t.human().refuseCard());
    EXPECT_FALSE(card->opTafel);
    EXPECT_TRUE(backHome(t, card));
    t.advance(1000);
    ASSERT_TRUE(t.human().dragCardToTable(card));
    ASSERT_TRUE(t.human().confirmCard());
    EXPECT_TRUE(card->opTafel);
    EXPECT_EQ(t.main().kaartLeggenKaart(), nullptr);
}

// The three draws of 0.9 make the computers pass, which leaves the human alone against three.
TEST(Referee, NoTrumpLeadsTheFirstTrick)
{
    // Jos-03 deals; the human leads and goes alone with Klaveren, the last card's suit, as trump.
    TableFixture t(easy(laag(), {0.9, 0.9, 0.9}, 3));
    startGame(t, {Bid::Ja});
    ASSERT_EQ(t.game()->mode, V::MODE_1vs3);
    ASSERT_EQ(t.game()->troef(), V::KLAVEREN);
    ASSERT_TRUE(t.runUntil([&] { return t.human().myTurn(); }));
    ASSERT_TRUE(t.game()->currentRound()->cards.empty());
    C_card* trump = t.card("Klaveren 2");
    ASSERT_TRUE(t.human().dragCardToTable(trump));
    EXPECT_EQ(lastLine(t).text, "Troef mag je de eerste ronde niet mee uitkomen");
    // Unlike the out of turn lines, this one is shown to everybody.
    EXPECT_TRUE(lastLine(t).publiek);
    EXPECT_FALSE(trump->opTafel);
    // Gives the refused card time to get home before the next drag.
    t.advance(1000);
    C_card* harten = t.card("Harten 2");
    ASSERT_TRUE(t.human().dragCardToTable(harten));
    EXPECT_TRUE(harten->opTafel);
}

TEST(Referee, AHandOfTrumpsOnlyMayLeadATrumpToTheFirstTrick)
{
    // Without this the referee refuses all thirteen cards and the table waits for ever.
    TableFixture t(easy(alleHarten(), {0.9}, 3));
    // A solo in Harten makes the human's whole hand trump, so there is no other suit he could
    // lead.
    startGame(t, {Bid::Solo, V::HARTEN});
    ASSERT_EQ(t.game()->mode, V::MODE_SOLO);
    ASSERT_TRUE(t.runUntil([&] { return t.human().myTurn(); }));
    C_card* card = t.card("Harten 2");
    ASSERT_TRUE(t.human().dragCardToTable(card));
    EXPECT_TRUE(card->opTafel);
    // The human's first card is already down; the driver plays the rest of the game from there,
    // choosing to win, and thirteen tricks bring him 30 points.
    FlowDriver d(t, {{}, HumanActions::Keuze::Winnen});
    ASSERT_TRUE(d.playGame());
    EXPECT_EQ(t.party().players[0]->points, 30);
}

TEST(Referee, TheTroelLeaderLeadsTheAceOfTrumpsAndIsRemindedEitherWay)
{
    // Seat 2 has three aces and the human the fourth, Klaveren Aas. That makes Klaveren trump and
    // puts the human on lead, although he is also the dealer.
    const Hands hands{kaarten("KA H2 H3 H4 S2 S3 S4 R2 R3 R4 K2 K3 K4"),
                      {},
                      kaarten("HA SA RA H5 H6 H7 S5 S6 S7 R5 R6 R7 K5"),
                      {}};
    TableFixture t(easy(hands));
    startGame(t, {Bid::Troel});
    ASSERT_EQ(t.game()->mode, V::MODE_Troel);
    ASSERT_TRUE(t.runUntil([&] { return t.human().myTurn(); }));
    const auto lines = t.log().size();
    C_card* low = t.card("Harten 2");
    ASSERT_TRUE(t.human().dragCardToTable(low));
    // Comparing the whole tail of the log shows that the refusal wrote one line and no more.
    EXPECT_EQ(t.log().mid(lines), QStringList{rules::TROEL_EERSTE_RONDE});
    EXPECT_FALSE(low->opTafel);
    t.advance(1000);
    C_card* ace = t.card("Klaveren Aas");
    ASSERT_TRUE(t.human().dragCardToTable(ace));
    EXPECT_TRUE(ace->opTafel);
    // The right card is accepted and still brings the same reminder, so the line stands there
    // twice.
    EXPECT_EQ(t.log().mid(lines), (QStringList{rules::TROEL_EERSTE_RONDE, rules::TROEL_EERSTE_RONDE}));
}

// With his high cards the human takes a trick and loses the miserie at once, so he still has cards
// to drag when the game is over.
TEST(Referee, AfterAMiserieEndedEarlyTheNextGameIsNotYetUnderWay)
{
    TableFixture t(easy(hoog()));
    FlowDriver d(t, {{{Bid::Miserie}}});
    t.startAndDeal();
    ASSERT_TRUE(d.playGame());
    C_card* card = t.party().players[0]->cards.front();
    const std::size_t tricks = t.game()->rounds.size();
    ASSERT_TRUE(t.human().dragCardToTable(card));
    EXPECT_EQ(lastLine(t).text, "U was niet aan zet! Het volgende spel is nog niet bezig.");
    // The closed game must not gain a round from the dropped card.
    EXPECT_EQ(t.game()->rounds.size(), tricks);
}

// The limit works on each axis by itself: a drag of 200 right and 60 up carries on by 15 and 15,
// not in proportion. A drag of 6 pixels carries on by 3.
TEST(Throw, AFlickCarriesTheCardAtMost15PixelsFurtherASlowReleaseLittle)
{
    TableFixture t(easy(laag()));
    startGame(t, {Bid::Miserie});
    // Any card already on the table will do, also one played by a computer, since moving it there
    // is not a play.
    ASSERT_TRUE(t.runUntil([&] { return !t.game()->currentRound()->cards.empty(); }));
    t.advance(1000);
    C_card* onTable = t.game()->currentRound()->cards.front();
    const auto start = t.human().touchPoint(onTable);
    ASSERT_TRUE(start);
    ASSERT_TRUE(t.human().dragCardTo(onTable, {start->x + 200, start->y - 60}));
    const scene::Point released = onTable->position();
    t.advance(1000 * TableMain::THROW_S);
    EXPECT_EQ(onTable->position(), (scene::Point{released.x + 15, released.y - 15}));
    EXPECT_TRUE(onTable->opTafel) << "a card on the table is neither tested nor put back";

    const auto again = t.human().touchPoint(onTable);
    ASSERT_TRUE(t.human().dragCardTo(onTable, {again->x + 6, again->y}));
    const scene::Point slow = onTable->position();
    t.advance(1000 * TableMain::THROW_S);
    EXPECT_EQ(onTable->position(), (scene::Point{slow.x + 3, slow.y}));
}

// The release would also throw the card, but playing it starts a flight to the place named in the
// message, and that place must win.
TEST(Throw, ACardPlayedOnReleaseComesToRestWhereTheTableMapsItNotWhereItWasThrown)
{
    TableFixture t(easy(laag()));
    startGame(t, {Bid::Miserie});
    ASSERT_TRUE(t.runUntil([&] { return t.human().myTurn(); }));
    C_card* card = t.human().kiesKaart();
    const Table* tafel = t.main().tafel();
    const scene::Rect table = tafel->boundsIn(nullptr);
    ASSERT_TRUE(t.human().dragCardTo(card, {table.x + table.width / 2, table.y + table.height / 2}));
    ASSERT_TRUE(card->opTafel);
    const Payload played = t.sent(V::MSG_PLAY_CARD).back().data;
    EXPECT_EQ(played.var(1).text(), card->naam);
    EXPECT_EQ(played.var(4).text(), t.main().selfID());
    t.advance(1000 * TableMain::PLAY_FLIGHT_S / SPEED);
    // Slots 2 and 3 of the message are converted with the table's width into a point relative to
    // the table, so the table's own position is added afterwards.
    const rules::LayoutPoint p =
        rules::verRekenKaartPos(played.var(2).number(), played.var(3).number(), tafel->tableWidth());
    EXPECT_DOUBLE_EQ(card->x, tafel->x + p.x);
    EXPECT_DOUBLE_EQ(card->y, tafel->y + p.y);
}

// The finger goes where the card shows: a card another one covers wholly is not touched at all,
// and once it shows again it is dragged onto the table from there.
TEST(Drag, ACardCoveredWhollyIsLeftAloneAndOnceItShowsItIsPlayed)
{
    TableFixture t(easy(laag()));
    startGame(t, {Bid::Miserie});
    ASSERT_TRUE(t.runUntil([&] { return t.human().myTurn(); }));
    C_card* card = t.human().kiesKaart();
    const auto& hand = t.main().getSelf()->cards;
    // Another card of the same hand, so that it has the same size and hides the chosen one
    // completely when laid on top.
    C_card* cover = hand.front() != card ? hand.front() : hand.back();
    const scene::Point coverHome = cover->position();
    const scene::Point cardHome = card->position();
    cover->setPosition(cardHome);
    cover->bringToFront();
    const std::size_t played = t.sent(V::MSG_PLAY_CARD).size();

    EXPECT_EQ(t.human().dragShownCardToTable(card), HumanActions::Drag::Covered);
    // No touch may be left running on the covering card either, or it would be dragged in place of
    // the one meant.
    EXPECT_EQ(t.context().touch().target(), nullptr);
    EXPECT_EQ(card->position(), cardHome);
    EXPECT_EQ(cover->position(), cardHome);
    EXPECT_EQ(t.sent(V::MSG_PLAY_CARD).size(), played);

    // Moving the cover away is enough, since the chosen card never left its place.
    cover->setPosition(coverHome);
    EXPECT_EQ(t.human().dragShownCardToTable(card), HumanActions::Drag::Dragged);
    EXPECT_TRUE(card->opTafel);
    EXPECT_EQ(t.sent(V::MSG_PLAY_CARD).size(), played + 1);
}
