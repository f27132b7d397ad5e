/*
 * Tests the small helpers that pick one card from a list: lowest, highest, of a suit, outside a
 * suit, above a card, below a card or at random. They share two rules that the cases check
 * repeatedly: among equal values the first in hand order wins, and a null pointer means that no
 * card qualifies. Helpers that use chance get scripted draws, so the card they pick can be worked
 * out by hand.
 */
#include "rules/CardPicks.h"

#include "TestCards.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

using namespace tarvel;
using namespace tarvel::rules;
using V = tarvel::TableVocabulary;

namespace {
constexpr int H = V::HARTEN;
constexpr int S = V::SCHOPPEN;
constexpr int R = V::RUITEN;
constexpr int NONE = V::GEEN_TROEF;
} // namespace

TEST(CardPicks, LowestAndHighestTakeTheFirstOfEqualsInHandOrder)
{
    TestCards c;
    const V_hand hand = c.hand({"H2", "HA", "S2", "SA", "R5", "K9"});
    EXPECT_EQ(kiesLaagsteKaart(hand), c("H2"));
    EXPECT_EQ(kiesHoogsteKaart(hand), c("HA"));
    EXPECT_EQ(laagsteKaartSoort(hand, S), c("S2"));
    EXPECT_EQ(hoogsteKaartSoort(hand, S), c("SA"));
    EXPECT_EQ(laagsteKaartSoort(hand), c("H2")) << "suit 0 means any suit";
    EXPECT_EQ(hoogsteKaartSoort(hand, V::KLAVEREN), c("K9"));
    // H2 is just as low but is in the excluded suit, so the next lowest, S2, is taken.
    EXPECT_EQ(laagsteKaartSoortNiet(hand, H), c("S2"));
    EXPECT_EQ(kiesLaagsteKaart({}), nullptr);
}

TEST(CardPicks, NoneWhenNoCardQualifies)
{
    TestCards c;
    const V_hand harten = c.hand({"H2", "H9", "HK"});
    EXPECT_EQ(laagsteKaartSoort(harten, S), nullptr);
    EXPECT_EQ(hoogsteKaartSoort(harten, R), nullptr);
    EXPECT_EQ(laagsteKaartSoortNiet(harten, H), nullptr);
    EXPECT_EQ(kiesLageTroef(harten, S), nullptr);
    EXPECT_EQ(kiesLageTroef(harten, NONE), nullptr) << "a game without trump has no trump";
    EXPECT_EQ(kiesLageTroef(harten, H), c("H2"));
    // Nothing in the hand is above an ace, and the next line asks for a suit the hand lacks; both
    // end in null.
    EXPECT_EQ(kiesKaartZelfdeSoortHogerDan(harten, *c("HA")), nullptr);
    EXPECT_EQ(kiesKaartZelfdeSoortHogerDan(harten, *c("SB")), nullptr);
}

TEST(CardPicks, HigherOfTheSameSuitIsTheHighestSuchCard)
{
    TestCards c;
    const V_hand hand = c.hand({"H3", "H10", "HK", "S4"});
    // H10 would also beat H9, but the highest card that does is returned, not the nearest.
    EXPECT_EQ(kiesKaartZelfdeSoortHogerDan(hand, *c("H9")), c("HK"));
    EXPECT_EQ(kiesKaartZelfdeSoortHogerDan(hand, *c("HQ")), c("HK"));
    EXPECT_EQ(kiesKaartZelfdeSoortHogerDan(hand, *c("S2")), c("S4"));
}

TEST(CardPicks, HighCardOnlyAboveTheLimitAndTrumpsLeftOutOnRequest)
{
    TestCards c;
    const V_hand hand = c.hand({"HA", "S9", "SB", "RB", "K2"});
    EXPECT_EQ(kiesHoogsteKaartIndienWaardeGroterDan(hand, H), c("HA"));
    EXPECT_EQ(kiesHoogsteKaartIndienWaardeGroterDan(hand, H, true), c("SB"))
        << "first of equals in hand order";
    // The limit itself does not count as above it: a limit of 11 rules out the jacks, which passed
    // under the default limit.
    EXPECT_EQ(kiesHoogsteKaartIndienWaardeGroterDan(hand, H, true, 11), nullptr);
    EXPECT_EQ(kiesHoogsteKaartIndienWaardeGroterDan(hand, NONE, true), c("HA"))
        << "no trump, nothing left out";
    EXPECT_EQ(kiesHoogsteKaartIndienWaardeGroterDan(c.hand({"S9", "S10"}), H), nullptr);
}

// The chosen suit is the shortest one present, and a tie goes to the suit compared first. The draw
// then picks within it: 0.6 times the two Schoppen cards is 1.2, so index 1 and S6; 0.7 times
// three is 2.1, so index 2 and S4.
TEST(CardPicks, ShortestSuitIsComparedHartenSchoppenKlaverenRuitenAndDrawnFrom)
{
    struct Case {
        const char* what;
        std::initializer_list<std::string> list;
        double draw;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {"Schoppen before Klaveren", {"H2", "H3", "H4", "S5", "S6", "K7", "K8", "R2", "R3", "R4"}, 0.6, "S6"},
        {"Klaveren before Ruiten", {"S2", "S3", "S4", "R5", "R6", "K7", "K8"}, 0.0, "K7"},
        {"Harten first of all", {"H9", "S2", "R3", "K4"}, 0.99, "H9"},
        {"a strictly shorter later suit wins", {"H2", "H3", "S4", "S5", "R6"}, 0.5, "R6"},
        {"a suit the list lacks is not a suit", {"S2", "S3", "S4"}, 0.7, "S4"},
    };
    // clang-format on
    for (const auto& k : cases) {
        TestCards c;
        platform::ScriptedRandom random({k.draw});
        EXPECT_EQ(kaartVanSoortWaarWeDeMinsteVanHebben(c.hand(k.list), random), c(k.expected)) << k.what;
        EXPECT_EQ(random.drawn(), 1u) << k.what;
    }
}

TEST(CardPicks, MiserieDuckUnderTheHighestCardOfTheSuitLed)
{
    TestCards c;
    const V_hand spades = c.hand({"S3", "S7", "S9", "SK"});
    // The bar is SQ, the highest Schoppen card in the trick, and not HA. SK is above it, so S9 is
    // the highest that still ducks.
    EXPECT_EQ(kiesLageKaart(spades, c.list({"S10", "SQ", "HA"})), c("S9"));
    EXPECT_EQ(kiesLageKaart(spades, c.list({"S8", "HA"})), c("S7")) << "a trump or other suit is not the bar";
    EXPECT_EQ(kiesLageKaart(spades, c.list({"S2"})), c("S3")) << "nothing below: the lowest";
}

TEST(CardPicks, RandomCardIsTheFloorOfTheDrawTimesTheSize)
{
    TestCards c;
    const V_hand list = c.hand({"H2", "H3", "H4", "H5"});
    // Times four cards these give 0, 0.9996, 1 and 3.9996, so indexes 0, 0, 1 and 3. The values
    // sit just either side of a boundary, where rounding instead of flooring would show.
    platform::ScriptedRandom random({0.0, 0.2499, 0.25, 0.9999});
    EXPECT_EQ(willekeurigeKaart(list, random), c("H2"));
    EXPECT_EQ(willekeurigeKaart(list, random), c("H2"));
    EXPECT_EQ(willekeurigeKaart(list, random), c("H3"));
    EXPECT_EQ(willekeurigeKaart(list, random), c("H5"));
    EXPECT_EQ(willekeurigeKaart({}, random), nullptr);
    EXPECT_EQ(random.drawn(), 4u) << "an empty list takes no draw";
}

TEST(CardPicks, TrumpInTheCardsOnlyInAGameWithTrump)
{
    TestCards c;
    EXPECT_TRUE(bevatTroef(c.list({"S2", "H3"}), H));
    EXPECT_FALSE(bevatTroef(c.list({"S2", "H3"}), R));
    // The same H3 counts as trump in the first check, but no card does when the game has no trump
    // suit.
    EXPECT_FALSE(bevatTroef(c.list({"S2", "H3"}), NONE));
}
