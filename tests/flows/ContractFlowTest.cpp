/*
 * Plays a whole game for a row of contracts, from the deal to the booked score, and compares what
 * the table announced, logged, scored and showed with the values in that row. FlowDriver gives the
 * human's one bid and plays his cards; fixed hands, fixed draws and a virtual clock make the
 * outcome repeatable. The main test builds a fresh table per row, so message counts and totals
 * start from zero. Two more tests follow paths the rows leave out: the card list of an open
 * miserie, and a troel whose score is worked out from the tricks taken.
 */
#include "FlowDriver.h"
#include "table/Hands.h"

#include "rules/ResultPhrases.h"
#include "rules/Scoring.h"
#include "ui/ResultBanner.h"

#include <gtest/gtest.h>

using namespace tarvel;
using namespace tarvel::test;
using Keuze = HumanActions::Keuze;

namespace {

// The first part of a row is input: the hands, the human's bid, the computers' draws and his way
// of choosing cards. From mode on it holds what must come out. Arrays go by seat with the human at
// 0, and sides gives the team index, so {0, 1, 0, 1} puts seats 0 and 2 together against 1 and 3.
struct ContractCase {
    const char* naam;
    Hands hands;
    HumanAnswer answer;
    // Draws handed to the fixture for the computers' decisions. With {0.9, 0.9, 0.9} no computer
    // joins the human's Ja and he plays alone; with {0.9, 0.1} Jan-01 stays out and Jef-02 joins,
    // which ends in 2vs2. Contracts the human bids alone need none.
    std::vector<double> computerDraws;
    Keuze keuze;
    QString mode;
    int troef;
    std::array<int, 4> sides;
    QString troefLine;
    QString gameLine;
    int tricks; // tricks played before the game ends
    std::array<int, 4> points;
};

// The log check compares whole lines, so the leading, doubled and trailing spaces count. After
// "nieuw spel " the leading space gives two in a row, and after "miserie" it gives one.
const QString MET_SPELER_ALLEEN = QStringLiteral(" met  Speler  vs  Jan-01  en Jef-02  en Jos-03 ");

// The points in a row must add up to zero, and points[0] must not be zero, because its sign tells
// the test who won. A lone declarer gets three times what each opponent pays: 30 against three
// times -10, or -18 against three times 6.
std::vector<ContractCase> cases()
{
    return {
        {"1vs3 with every trump",
         alleHarten(),
         {Bid::Ja},
         {0.9, 0.9, 0.9},
         Keuze::Winnen,
         V::MODE_1vs3,
         4,
         {0, 1, 1, 1},
         "troef is HARTEN",
         "nieuw spel " + MET_SPELER_ALLEEN,
         13,
         {30, -10, -10, -10}},
        {"2vs2 with Jef-02 joining",
         alleHarten(),
         {Bid::Ja},
         {0.9, 0.1},
         Keuze::Winnen,
         V::MODE_2vs2,
         4,
         {0, 1, 0, 1},
         "troef is HARTEN",
         "nieuw spel  met  Speler  en Jef-02  vs  Jan-01  en Jos-03 ",
         13,
         {7, -7, 7, -7}},
        {"miserie made",
         laag(),
         {Bid::Miserie},
         {},
         Keuze::Laagste,
         V::MODE_MISERIE,
         0,
         {0, 1, 1, 1},
         "er is geen troef",
         "nieuw spel , het is miserie" + MET_SPELER_ALLEEN,
         13,
         {18, -6, -6, -6}},
        {"miserie lost on the first trick",
         hoog(),
         {Bid::Miserie},
         {},
         Keuze::Laagste,
         V::MODE_MISERIE,
         0,
         {0, 1, 1, 1},
         "er is geen troef",
         "nieuw spel , het is miserie" + MET_SPELER_ALLEEN,
         1,
         {-18, 6, 6, 6}},
        {"open miserie made",
         laag(),
         {Bid::OpenMiserie},
         {},
         Keuze::Laagste,
         V::MODE_OPEN_MISERIE,
         0,
         {0, 1, 1, 1},
         "er is geen troef",
         "nieuw spel , het is open miserie" + MET_SPELER_ALLEEN,
         13,
         {21, -7, -7, -7}},
        {"solo made",
         twaalfHarten(),
         {Bid::Solo, 4},
         {},
         Keuze::Winnen,
         V::MODE_SOLO,
         4,
         {0, 1, 1, 1},
         "troef is HARTEN",
         "nieuw spel , het is solo" + MET_SPELER_ALLEEN,
         13,
         {30, -10, -10, -10}},
        {"solo lost on the first trick",
         laag(),
         {Bid::Solo, 4},
         {},
         Keuze::Laagste,
         V::MODE_SOLO,
         4,
         {0, 1, 1, 1},
         "troef is HARTEN",
         "nieuw spel , het is solo" + MET_SPELER_ALLEEN,
         1,
         {-30, 10, 10, 10}},
        {"solo slim",
         alleHarten(),
         {Bid::SoloSlim},
         {},
         Keuze::Winnen,
         V::MODE_SOLOSLIM,
         4,
         {0, 1, 1, 1},
         "troef is HARTEN",
         "nieuw spel , het is solo slim" + MET_SPELER_ALLEEN,
         13,
         {60, -20, -20, -20}},
        {"abondance in the last card's suit",
         alleHarten(),
         {Bid::Abondance, 4, "9"},
         {},
         Keuze::Winnen,
         V::MODE_ABONDANCE_IN_TROEF,
         4,
         {0, 1, 1, 1},
         "troef is HARTEN",
         "nieuw spel , het is abondance in troef laatste kaart, HARTEN" + MET_SPELER_ALLEEN,
         13,
         {33, -11, -11, -11}},
        {"abondance in a chosen trump",
         twaalfHarten(),
         {Bid::Abondance, 4, "10"},
         {},
         Keuze::Winnen,
         V::MODE_ABONDANCE_TROEF_KIEZEN,
         4,
         {0, 1, 1, 1},
         "troef is HARTEN",
         "nieuw spel , het is abondance in een gekozen troef, HARTEN" + MET_SPELER_ALLEEN,
         13,
         {24, -8, -8, -8}},
    };
}

int sum(const std::array<int, 4>& a)
{
    return a[0] + a[1] + a[2] + a[3];
}

// Reads the running totals of the party in seat order. They equal the points of one game only
// while the table has played just one, as in the tests here.
std::array<int, 4> pointsOf(TableFixture& t)
{
    const auto& p = t.party().players;
    return {p[0]->points, p[1]->points, p[2]->points, p[3]->points};
}
} // namespace

TEST(ContractFlow, EveryContractIsSetUpPlayedAndScoredByTheRules)
{
    // A failing ASSERT leaves the test at once and skips the rows after it, while a failing EXPECT
    // lets the row go on. The trace names the row in either case.
    for (const ContractCase& c : cases()) {
        SCOPED_TRACE(c.naam);
        FixtureOptions o;
        o.difficulty = V::difficulty_EASY;
        o.hands = c.hands;
        o.draws = c.computerDraws;
        TableFixture t(o);
        // The list holds a single answer. If the human is asked again, the driver passes, except
        // in a troel round, where it goes on with the troel.
        FlowDriver d(t, {{c.answer}, c.keuze});
        t.startAndDeal();
        ASSERT_TRUE(d.playGame());

        // Must be an ASSERT, since the next line reads element 0.
        ASSERT_EQ(t.count(V::MSG_NEW_GAME), 1);
        const Payload nieuw = t.sent(V::MSG_NEW_GAME)[0].data;
        // Layout of the new game message: 1 is the mode, 2 the trump suit or 0 for none, 3 to 6
        // the team of seats 0 to 3. Field 7 is -1 in these contracts and 2 in the troel test
        // below.
        EXPECT_EQ(nieuw.var(1).text(), c.mode);
        EXPECT_EQ(nieuw.var(2).toInt(), c.troef);
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_EQ(nieuw.var(3 + seat).toInt(), c.sides[static_cast<std::size_t>(seat)]) << seat;
        EXPECT_EQ(nieuw.var(7).toInt(), -1);

        const QStringList log = t.log();
        EXPECT_TRUE(log.contains(c.troefLine));
        EXPECT_TRUE(log.contains(c.gameLine)) << log.join('\n').toStdString();
        const Game& game = *t.game();
        // A lost miserie or solo stops at the trick that decides it, so those rows expect 1 round
        // and the others the full 13.
        EXPECT_EQ(static_cast<int>(game.rounds.size()), c.tricks);
        EXPECT_TRUE(game.gameAfgesloten);
        EXPECT_EQ(pointsOf(t), c.points);
        EXPECT_EQ(sum(c.points), 0);
        // The winner comes from the expected points, not from the game, so the log line and the
        // banner are checked against the row itself. The log's "Team 1" is team index 0, the
        // declarer's side.
        const bool gewonnen = c.points[0] > 0;
        EXPECT_EQ(log.last(),
                  gewonnen ? "Team 1 heeft het spelletje gewonnen." : "Team 2 heeft het spelletje gewonnen.");
        ASSERT_EQ(t.main().score().size(), 1u);
        EXPECT_EQ(t.main().score()[0].speler1, c.points[0]);
        // Stamped by the table's wall clock, which stands still here, not by the system's.
        EXPECT_EQ(t.main().score()[0].datetime, t.context().wallClock().now());
        EXPECT_EQ(t.main().scoreBord()->scoreList().size(), 2);
        // The banner over the table tells the same game.
        const ResultBanner& banner = t.main().screen().resultBanner();
        EXPECT_TRUE(banner.shown());
        EXPECT_EQ(banner.made(), gewonnen);
        EXPECT_EQ(banner.names(), (QStringList{"Speler", "Jan-01", "Jef-02", "Jos-03"}));
        for (std::size_t seat = 0; seat < 4; ++seat) {
            // After a first game the points and the total are the same number, but the banner
            // writes them differently: the points through puntenTekst, the total as a plain
            // number.
            EXPECT_EQ(banner.points()[static_cast<qsizetype>(seat)], rules::puntenTekst(c.points[seat]));
            EXPECT_EQ(banner.totals()[static_cast<qsizetype>(seat)], QString::number(c.points[seat]));
        }
        EXPECT_EQ(banner.verdict().contains(" het niet"), !gewonnen) << banner.verdict().toStdString();
        EXPECT_FALSE(banner.title().startsWith("MODE_")) << "every contract has its name";
    }
}

TEST(ContractFlow, OpenMiserieListsTheDeclarersCardsAndShowsThem)
{
    FixtureOptions o;
    o.difficulty = V::difficulty_EASY;
    o.hands = laag();
    TableFixture t(o);
    FlowDriver d(t, {{{Bid::OpenMiserie}}});
    t.startAndDeal();
    // Stops as soon as the game exists, since the card list is logged at its start.
    ASSERT_TRUE(d.runUntil([&] { return t.game() != nullptr; }));
    const QStringList log = t.log();
    const auto at = log.indexOf("Kaarten Speler zijn:");
    // Demands at least 1, not 0, because the line before the heading is read next. It also catches
    // the -1 that indexOf gives when the heading is missing.
    ASSERT_GE(at, 1);
    EXPECT_TRUE(log[at - 1].startsWith("nieuw spel , het is open miserie"));
    // The 13 lines after the heading are the declarer's whole hand. The order counts too: suit by
    // suit, rising within a suit.
    EXPECT_EQ(log.mid(at + 1, 13), kaarten("S2 S3 S4 H2 H3 H4 K2 K3 K4 K5 R2 R3 R4"));
}

TEST(ContractFlow, TroelIsLedByTheFourthAceAndScoredByTricks)
{
    FixtureOptions o;
    o.difficulty = V::difficulty_EASY;
    o.hands = troel();
    TableFixture t(o);
    FlowDriver d(t, {{{Bid::Troel}}});
    t.startAndDeal();
    ASSERT_TRUE(d.playGame());
    const Payload nieuw = t.sent(V::MSG_NEW_GAME)[0].data;
    EXPECT_EQ(nieuw.var(1).text(), V::MODE_Troel);
    EXPECT_EQ(nieuw.var(2).toInt(), V::KLAVEREN);
    EXPECT_EQ(nieuw.var(7).toInt(), 2);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(nieuw.var(3 + seat).toInt(), seat % 2) << seat;
    const Game& game = *t.game();
    EXPECT_EQ(game.rounds.front()->cards.front()->naam, "Klaveren Aas");
    EXPECT_EQ(t.party().currentPlayerI, 2) << "the holder of the ace of trumps deals next";
    const int n = static_cast<int>(game.teams[0].slagen.size());
    // The number of tricks is not fixed beforehand, so the score is derived from it. From 8 tricks
    // the team wins 4 plus 2 for each one more: 8 gives 4, 10 gives 8. Below that it loses 4 plus
    // 2 for each one fewer: 7 gives -4, 5 gives -8.
    const int expected = n >= 8 ? 4 + 2 * (n - 8) : -4 + 2 * (n - 7);
    const auto points = pointsOf(t);
    EXPECT_EQ(points, (std::array<int, 4>{expected, -expected, expected, -expected}));
    EXPECT_TRUE(t.log().contains("nieuw spel , het is troel met  Speler  en Jef-02  vs  Jan-01  en Jos-03 "));
}
