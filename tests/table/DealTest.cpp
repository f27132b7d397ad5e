/*
 * Deals forced hands and checks what the deal leaves behind: the messages, the sorted hands, the
 * provisional trump, the flight of the cards and the showing of the last one. Most tests let the
 * fixture deal, note the clock and advance it to moments worked out from the delays divided by the
 * speed. The troel tests press the deal button themselves, because they count the random draws the
 * deal uses. The last test drives a computer dealer and the guard that keeps a second request from
 * dealing.
 */
#include "Hands.h"
#include "flows/FlowDriver.h"

#include <gtest/gtest.h>

using namespace tarvel;
using namespace tarvel::test;

namespace {
// Table delays and flights are divided by this, so the expected moments below must use the same
// number as the fixture.
constexpr double SPEED = 4;

// The three draws of 0.9 make the computers pass, which keeps their bids from disturbing what a
// test looks at.
FixtureOptions forced(Hands hands, int dealer = 0)
{
    FixtureOptions o;
    o.hands = std::move(hands);
    o.dealer = dealer;
    o.snelheid = SPEED;
    o.difficulty = V::difficulty_EASY;
    o.draws = {0.9, 0.9, 0.9};
    return o;
}

// Turns a hand into names, so that a whole hand and its order can be compared with kaarten() in
// one go.
QStringList names(const std::vector<C_card*>& cards)
{
    QStringList out;
    for (const C_card* c : cards)
        out << c->naam;
    return out;
}
} // namespace

TEST(Deal, FiftyTwoDealMessagesSeatBySeatInHandOrderThenTheLastCard)
{
    TableFixture t(forced(hoog()));
    t.startAndDeal();
    const auto deals = t.sent(V::MSG_DEAL_CARD);
    ASSERT_EQ(deals.size(), 52u);
    for (std::size_t n = 0; n < deals.size(); ++n) {
        // Message n belongs to seat n / 13 and place n % 13: message 27 is the second card of seat
        // 2.
        EXPECT_EQ(deals[n].data.var(2).text(), t.party().players[n / 13]->clientID()) << n;
        EXPECT_EQ(deals[n].data.var(3).toInt(), static_cast<int>(n % 13)) << n;
    }
    // The hand is sorted after the deal, so it ends in Ruiten Aas although Klaveren Koningin was
    // dealt last. The last card must therefore be read from the message and not from the end of
    // the hand.
    EXPECT_EQ(names(t.party().players[0]->cards), kaarten("SQ SK SA HB HQ HK HA KQ KK KA RQ RK RA"));
    for (const Player* p : t.party().players)
        EXPECT_EQ(p->cards.size(), 13u);
    const auto verdeeld = t.sent(V::MSG_KAARTEN_VERDEELD);
    ASSERT_EQ(verdeeld.size(), 1u);
    EXPECT_EQ(verdeeld[0].data.var(1).text(), "Klaveren Koningin");
    EXPECT_EQ(verdeeld[0].data.var(2).text(), t.main().selfID());
    EXPECT_EQ(t.main().deck()->cards.size(), 0u);
    EXPECT_EQ(t.main().iAantalErvoorgaanGeboden(), 0);
    EXPECT_EQ(t.main().troefLaatsteKaart(), "2");
    // The provisional trump shows at once and without a line.
    EXPECT_EQ(t.vc().huidigeTroef, V::KLAVEREN);
    EXPECT_EQ(t.main().troefSymbool()->children().front()->texture, "klaverenBig");
    EXPECT_FALSE(t.log().contains("troef is KLAVEREN"));
    EXPECT_NE(t.main().rondvraag(), nullptr);
}

// Card i of a hand starts i tenths of a second after the deal and flies for one second, both
// divided by the speed. At speed 4 the 13th card starts at 300 ms and lies still at 550 ms.
TEST(Deal, EachCardFliesToItsSeatOneTenthApartFaceUpOnlyForTheHuman)
{
    TableFixture t(forced(hoog()));
    t.startAndDeal();
    const double dealt = t.clock().now();
    C_card* last = t.party().players[0]->cards[12];
    C_card* computers = t.party().players[1]->cards[0];
    const scene::Point before = last->position();
    t.clock().advanceTo(dealt + 1000 * 1.2 / SPEED);
    EXPECT_EQ(last->position(), before) << "the 13th card starts after 1.2 / snelheid s";
    t.clock().advanceTo(dealt + 1000 * (1.2 + 1) / SPEED);
    // W = 720: spacing 55 from x 0; the bottom seat's y is 350.
    EXPECT_EQ(last->position(), (scene::Point{12 * 55, 360}));
    EXPECT_TRUE(last->voorkant.visible);
    EXPECT_EQ(computers->position(), (scene::Point{10, 160})) << "seat 1 sits left";
    EXPECT_FALSE(computers->voorkant.visible);
    EXPECT_TRUE(computers->achterkant.visible);
}

// Seat 3 deals and so holds the last card. It must turn face up for everyone and end face down
// where it lay, since it belongs to a computer.
TEST(Deal, TheLastCardIsShownAndGoesBackFaceDownWhenAComputerHoldsIt)
{
    FixtureOptions o = forced(laag(), 3);
    o.draws = {0.9};
    TableFixture t(o);
    t.startAndDeal();
    const double dealt = t.clock().now();
    C_card* last = t.main().getClientCard(t.sent(V::MSG_KAARTEN_VERDEELD)[0].data.var(1).text());
    ASSERT_EQ(last->owner, t.party().players[3]);
    t.clock().advanceTo(dealt + TableMain::LAATSTE_KAART_DELAY_MS / SPEED);
    EXPECT_TRUE(t.log().contains("de laatste kaart is " + last->naam));
    EXPECT_TRUE(last->voorkant.visible);
    // Read before the card has moved out, as the place it must return to.
    const scene::Point home = last->position();
    t.advance(1000 * TableMain::LAATSTE_KAART_TERUG_NA_S / SPEED);
    // The fixed 0.9 s on its way out is cut short by the return at speed 4.
    EXPECT_GT(last->y, home.y);
    t.advance(1000 * TableMain::LAATSTE_KAART_TERUG_S / SPEED);
    EXPECT_EQ(last->position(), home);
    EXPECT_FALSE(last->voorkant.visible);
}

// The first draw of 0.9 rejects the troel, the zeros feed one shuffle that leaves the pile as it
// was, and the second draw of exactly 0.35 lets it stand, so the limit itself is included.
TEST(Deal, ATroelSurvivesTheDryRunOnlyWithADrawOfAtMostPoint35)
{
    // Above 0.35 the pile is shuffled (here back into itself) and tested again.
    FixtureOptions o = forced(troel());
    o.troelDraws = {0.9};
    o.troelDraws.insert(o.troelDraws.end(), SHUFFLE_DRAWS, 0.0);
    o.troelDraws.push_back(0.35);
    TableFixture t(o);
    t.start();
    ASSERT_TRUE(t.runUntil([&] { return t.main().popupOpen() != nullptr; }));
    // Counted once the popup is open, so that draws made before the deal do not enter the sum.
    const std::size_t before = t.random().drawn();
    ASSERT_TRUE(t.human().pressDeal(3));
    EXPECT_EQ(t.random().drawn(), before + 1 + SHUFFLE_DRAWS + 1);
    ASSERT_NE(t.main().rondvraag(), nullptr);
    EXPECT_TRUE(t.main().rondvraag()->troel());
    // Seat 2 holds the fourth ace, the one missing from the human's three.
    EXPECT_EQ(t.main().rondvraag()->troelInfo()->aasSpeler, 2);
}

TEST(Deal, FourAcesInOneHandAreNoTroelAndDrawNothing)
{
    TableFixture t(forced(hoog()));
    t.start();
    ASSERT_TRUE(t.runUntil([&] { return t.main().popupOpen() != nullptr; }));
    const std::size_t before = t.random().drawn();
    ASSERT_TRUE(t.human().pressDeal(3));
    // Only the easy computer asked after the human draws, later; the deal itself drew nothing.
    EXPECT_EQ(t.random().drawn(), before);
    EXPECT_FALSE(t.main().rondvraag()->troel());
}

// Three requests are counted: the one behind the first deal, the one sent here under the guard,
// and the one that follows when all have passed. Two of them deal.
TEST(ComputerDeal, ASecondRequestUnderTheGuardDealsNothingAndOneAfterTheGuardDealsAtOnce)
{
    FixtureOptions o = forced(laag(), 1);
    o.draws = {0.9, 0.9, 0.9};
    TableFixture t(o);
    t.startAndDeal();
    const double dealtAt = t.clock().now();
    EXPECT_TRUE(t.main().dealBinnen10sec());
    t.main().room()->dispatchEvent({V::MSG_COMPUTER_DEAL, {}});
    EXPECT_EQ(t.count(V::MSG_KAARTEN_VERDEELD), 1);

    // The human passes only after the guard: all passed, and the next request is dealt as it arrives.
    t.clock().advanceTo(dealtAt + TableMain::COMPUTER_DEAL_GUARD_MS);
    EXPECT_FALSE(t.main().dealBinnen10sec());
    ASSERT_TRUE(t.human().answer(Bid::Nee));
    ASSERT_TRUE(t.runUntil([&] { return t.count(V::MSG_COMPUTER_DEAL) == 3; }));
    EXPECT_EQ(t.count(V::MSG_KAARTEN_VERDEELD), 2);
}
