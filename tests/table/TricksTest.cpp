/*
 * Plays dealt hands on a table fixture whose clock the test moves itself, and checks cards, piles,
 * labels, popups and the result banner at exact moments. A test builds a TableFixture from
 * options, attaches a FlowDriver with a scripted bid, deals, and runs until a given state is
 * reached. It then reads the clock or steps it to just before and exactly on a boundary. The
 * expected delays are the table's constants divided by the playing speed, so a changed constant
 * moves the expectation with it.
 */
#include "Hands.h"
#include "flows/FlowDriver.h"

#include "scene/AtlasSizes.h"
#include "ui/PopupLaatsteSlag.h"
#include "ui/ResultBanner.h"

#include <gtest/gtest.h>

using namespace tarvel;
using namespace tarvel::test;

namespace {
// Used both as the fixture's speed and as the divisor of the expected delays; the two must stay
// the same number or the boundary checks miss their moment.
constexpr double SPEED = 4;

// Returned by value so that a test can still set further options, such as draws or track, before
// it builds the fixture.
FixtureOptions easy(Hands hands, double width = 720)
{
    FixtureOptions o;
    o.hands = std::move(hands);
    o.snelheid = SPEED;
    o.difficulty = V::difficulty_EASY;
    o.windowWidth = width;
    return o;
}

// Needs a game with at least one round, since it calls front(). The pointers are the fixture's own
// cards, so later moves and flips show through them.
std::vector<C_card*> firstTrick(TableFixture& t)
{
    const auto& cards = t.game()->rounds.front()->cards;
    return {cards.begin(), cards.end()};
}
} // namespace

TEST(Trick, TheWinnerIsNamedAndTheTrickGoesFaceDownToItsSidesPile)
{
    TableFixture t(easy(laag()));
    FlowDriver d(t, {{{Bid::Miserie}}});
    t.startAndDeal();
    // A second round exists only once the first trick is decided, so the clock read next is the
    // moment of winning. The game pointer is tested first because it can still be null here.
    ASSERT_TRUE(d.runUntil([&] { return t.game() && t.game()->rounds.size() == 2; }));
    const double won = t.clock().now();
    const auto cards = firstTrick(t);
    const C_card* winner = cards[static_cast<std::size_t>(rules::winningCardIndexOf(cards, 0))];
    ASSERT_NE(winner->owner, t.party().players[0]) << "the human's low cards never win";
    const QStringList log = t.log();
    const auto at = log.indexOf(rules::slagWinnaarRegel(*winner->owner->name, winner->naam));
    // indexOf gives -1 for a missing line; stopping here keeps the next check from reading entry 0
    // as if it followed.
    ASSERT_GE(at, 0);
    EXPECT_EQ(log[at + 1], "Team 2 heeft gewonnen.");
    EXPECT_EQ(t.party().laatsteSlag, t.game()->rounds.front().get());
    EXPECT_EQ(t.main().lblSlagenTeam1()->text, "0");
    EXPECT_EQ(t.main().lblSlagenTeam2()->text, "1");
    // The stage is 720 wide, the default of easy(), which puts the pile at x 575.
    const scene::Point pile{720 - 145, -50};
    for (const C_card* c : cards) {
        EXPECT_TRUE(c->inSlag);
        // startPos already holds the pile while the card itself is still on its way: it is the
        // place to go to, not the place it is at.
        EXPECT_EQ(c->startPos, pile);
    }
    t.clock().advanceTo(won + TableMain::FACE_DOWN_MS / SPEED - 1);
    EXPECT_TRUE(cards[0]->voorkant.visible);
    t.clock().advanceTo(won + TableMain::FACE_DOWN_MS / SPEED);
    EXPECT_FALSE(cards[0]->voorkant.visible);
    EXPECT_NE(cards[0]->position(), pile);
    // These two constants are in seconds, hence the factor 1000, and the sum counts from the win,
    // not from the flip.
    t.clock().advanceTo(won + 1000 * (TableMain::PILE_DELAY_S + TableMain::PILE_FLIGHT_S) / SPEED);
    EXPECT_EQ(cards[3]->position(), pile);
}

TEST(Trick, AfterThirteenTricksTheNextPileIsTheTricksInTheOrderWon)
{
    FixtureOptions o = easy(alleHarten());
    o.draws = {0.9, 0.9, 0.9};
    TableFixture t(o);
    FlowDriver d(t, {{{Bid::Ja}}, HumanActions::Keuze::Winnen});
    t.startAndDeal();
    ASSERT_TRUE(d.playGame());
    // Collected before the clock moves on, so the expected order is taken before the cards are
    // gathered.
    std::vector<C_card*> played;
    for (const auto& round : t.game()->rounds)
        played.insert(played.end(), round->cards.begin(), round->cards.end());
    t.advance(TableMain::NIEUW_SPELLEKE_MS / SPEED);
    EXPECT_EQ(t.main().deck()->cards, played);
    for (const Player* p : t.party().players)
        EXPECT_TRUE(p->cards.empty());
    EXPECT_EQ(t.party().laatsteSlag->cards.front()->inSlag, false) << "gathering clears the pile mark";
    EXPECT_FALSE(t.human().pressLaatsteSlag()) << "its cards are gathered";
}

// The banner needs no click and holds nothing up: it shows from the score row to the gathering
// of the cards, which is gone by the next deal request, and the request comes when it always came.
TEST(ResultBanner, ShowsFromTheScoreRowUntilTheCardsAreGatheredForTheNextDeal)
{
    TableFixture t(easy(alleHarten()));
    FlowDriver d(t, {{{Bid::Ja}}, HumanActions::Keuze::Winnen});
    const ResultBanner& banner = t.main().screen().resultBanner();
    std::vector<bool> shownAtRequest;
    // Registered before the deal so that the first request is recorded as well; an entry tells
    // whether the banner was up at that request.
    t.main().room()->addEventListener(V::MSG_SHOW_DEAL_BUTTON, &banner,
                                      [&](const RoomMessage&) { shownAtRequest.push_back(banner.shown()); });
    t.startAndDeal();
    EXPECT_FALSE(banner.shown());
    ASSERT_TRUE(d.playGame());
    const double booked = t.clock().now();
    ASSERT_EQ(t.main().score().size(), 1u);
    EXPECT_TRUE(banner.shown());
    EXPECT_EQ(banner.totals().first(), QString::number(t.main().score()[0].speler1));
    t.clock().advanceTo(booked + TableMain::NIEUW_SPELLEKE_MS / SPEED - 1);
    EXPECT_TRUE(banner.shown());
    // Counted one millisecond before the gathering, so the single extra entry below must come from
    // that last step.
    const std::size_t requests = shownAtRequest.size();
    t.clock().advanceTo(booked + TableMain::NIEUW_SPELLEKE_MS / SPEED);
    EXPECT_FALSE(banner.shown());
    ASSERT_EQ(shownAtRequest.size(), requests + 1) << "the next deal request comes on time";
    EXPECT_FALSE(shownAtRequest.back());
}

TEST(LastTrick, AtStageWidth500TheFourCardsFillTheWidthAndGoBackToTheirPile)
{
    FixtureOptions o = easy(laag(), 500);
    // Without tracking the click on the last trick would leave no event to find.
    o.track = true;
    TableFixture t(o);
    FlowDriver d(t, {{{Bid::Miserie}}});
    t.startAndDeal();
    ASSERT_TRUE(d.runUntil([&] { return t.game() != nullptr; }));
    EXPECT_FALSE(t.human().pressLaatsteSlag()) << "no trick won yet in this game";
    ASSERT_TRUE(d.runUntil([&] { return t.game()->rounds.size() == 2 && t.main().popupOpen() == nullptr; }));
    t.advance(2000);
    ASSERT_TRUE(t.human().pressLaatsteSlag());
    const platform::RecordingAnalyticsClient::Event clicked{"game", "laatste slag inkijken geklikt"};
    const auto& events = t.context().recordedAnalytics()->events;
    EXPECT_NE(std::find(events.begin(), events.end(), clicked), events.end());
    t.advance(1000 / SPEED);
    const auto cards = firstTrick(t);
    // Cards are drawn 100 wide with their proportions kept, so about 145.8 high. Four of them from
    // x 50 end at 450, leaving 50 on both sides of the 500 stage.
    const double h = 100 * 1.457845017401804;
    const double x[] = {50, 150, 250, 350};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(cards[i]->position(), (scene::Point{x[i], (t.vc().tableStageHeight - h) / 2})) << i;
        EXPECT_DOUBLE_EQ(cards[i]->scaleX, 100 / scene::CARD_SIZE.width);
        // Multiplying the scale back by the card height can leave a rounding error, so this one is
        // compared with a tolerance.
        EXPECT_NEAR(cards[i]->scaleY * scene::CARD_SIZE.height, h, 1e-9);
        EXPECT_TRUE(cards[i]->voorkant.visible);
    }
    ASSERT_TRUE(t.human().pressGaTerug());
    EXPECT_EQ(t.main().popupOpen(), nullptr);
    t.advance(1000 / SPEED);
    for (const C_card* c : cards) {
        // The way back is startPos, which showing the trick must therefore leave untouched.
        EXPECT_EQ(c->position(), c->startPos);
        EXPECT_DOUBLE_EQ(c->scaleX, 1);
        EXPECT_FALSE(c->voorkant.visible);
        EXPECT_EQ(c->parent(), t.main().gameScreenNode());
    }
}
